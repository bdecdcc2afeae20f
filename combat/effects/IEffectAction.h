#pragma once
// An effect spawner: shows one kind of pooled effect at a world position.

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class IEffectAction {
 public:
  virtual ~IEffectAction() = default;
  virtual void Spawn(const engine::Vector3& pos, const engine::Color& color) = 0;
  virtual void Spawn(const engine::Vector3& pos) = 0;
  virtual void Spawn(const engine::Vector3& pos, const engine::Vector3& scale) = 0;
  virtual void Spawn(const engine::Vector3& pos, const engine::Vector3& scale, int index) = 0;
  virtual void Clean() = 0;
  virtual void Spawn(const engine::Vector3& pos, const engine::Vector3& scale, const engine::Quaternion& rotation) = 0;
};

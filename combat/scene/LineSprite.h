#pragma once
// Stretches its sprite between two points after every frame's updates: the
// object sits at their midpoint, scaled along x to their distance (in the x-y
// plane) and turned to face from the first toward the second.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

class LineSprite : public engine::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

  void Reflect(engine::Fields& f) override { f("Positions", Positions); }

  std::vector<engine::Vector3> Positions{engine::Vector3::zero, engine::Vector3::zero};
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

#pragma once
// A reward item's object: its own transform, cached when the component is created.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class BaseItem : public engine::Behaviour {
 public:
  void Awake() override { OnAwake(); }
  virtual void OnAwake() { tran = transform(); }
  // Hides the item.
  virtual void Clean() { gameObject()->SetActive(false); }

  engine::Ref<engine::Transform> tran;
};

#pragma once
// An off-screen enemy marker on the battle HUD: its rectangle and the arrow
// child turned toward the enemy.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

class UiPoint : public engine::Behaviour {
 public:
  // The arrow's up axis along `dir`, in the screen plane.
  void SetDir(const engine::Vector2& dir);

  void Reflect(engine::Fields& f) override {
    f("rect", rect);
    f("jiantou", jiantou);
  }

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Transform> jiantou;
};

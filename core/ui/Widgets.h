#pragma once
// Small helpers for a screen's widgets.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

// Shows or hides a widget's object.
template <class T>
void Show(const engine::Ref<T>& widget, bool show) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    widget->SetActive(show);
  } else {
    widget->gameObject()->SetActive(show);
  }
}

template <class T>
bool IsShown(const engine::Ref<T>& widget) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return widget->activeSelf();
  } else {
    return widget->gameObject()->activeSelf();
  }
}

// A shown copy of a list's template under `parent`, at the parent's origin and scale one.
inline engine::GameObject* CopyUnder(const engine::GameObject* original, engine::Transform* parent) {
  engine::GameObject* copy = engine::Object::Instantiate(original, parent);
  copy->transform()->SetLocalPosition(engine::Vector3::zero);
  copy->transform()->SetLocalScale(engine::Vector3::one);
  copy->SetActive(true);
  return copy;
}

// The graphic's colour with another alpha.
inline void SetAlpha(engine::Graphic* graphic, float alpha) { graphic->SetColor(graphic->color().WithAlpha(alpha)); }

/*
 * Turns widgets into screen pixels and plays one simulated pointer on them. The held press lives
 * in down_ and at_: Press and DragTo keep the latest point, and Lift releases there. Tap and Press
 * lift first, so two presses never overlap.
 */
#include "app/bot/Finger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace bot {

engine::Vector2 Finger::ScreenPoint(const engine::Component& widget) {
  const engine::Transform* t = widget.transform();
  engine::Vector3 middle = t->position();
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(t)) {
    const auto corners = rect->GetWorldCorners();
    // Opposite corners average to the centre, wherever the pivot sits.
    middle = (corners[0] + corners[2]) * 0.5f;
  }
  return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(*t), middle);
}

bool Finger::Sees(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

bool Finger::Sees(const engine::Component* widget) {
  if (widget == nullptr || !Sees(widget->gameObject())) return false;
  // Anything that isn't a Selectable counts as seen once its object is active.
  const auto* button = dynamic_cast<const engine::Selectable*>(widget);
  return button == nullptr || button->IsInteractable();
}

void Finger::Tap(const engine::Component& widget) {
  Lift();
  // Brings pending layout up to date before the corners are measured.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector2 at = ScreenPoint(widget);
  engine::Input::SimulatePointerDown(at);
  engine::Input::SimulatePointerUp(at);
}

void Finger::Press(engine::Vector2 at) {
  Lift();
  down_ = true;
  at_ = at;
  engine::Input::SimulatePointerDown(at);
}

void Finger::DragTo(engine::Vector2 at) {
  if (!down_) return;
  at_ = at;
  engine::Input::SimulatePointerMove(at);
}

void Finger::Lift() {
  if (!down_) return;
  down_ = false;
  engine::Input::SimulatePointerUp(at_);
}

}  // namespace bot

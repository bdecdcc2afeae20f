/*
 * Tracks whether the left button is down on the widget and whether the pointer is inside it, and
 * turns those flags plus interactability into a tint. The handlers change a flag, then call
 * ApplyState, which works the state out afresh through currentState. The state itself is not
 * stored, so a change in a canvas group above shows at the next ApplyState.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ColorBlock::Reflect(Fields& f) {
  f("normalColor", normalColor);
  f("highlightedColor", highlightedColor);
  f("pressedColor", pressedColor);
  f("disabledColor", disabledColor);
}

void Selectable::Awake() {
  if (targetGraphic == nullptr) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Drops the press, or the widget would come back as Pressed when made interactable again. The
  // hover flag stays, so it can come back as Highlighted.
  if (!on) isPointerDown_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

Selectable::State Selectable::currentState() const {
  // The order of the tests decides: a press held while the pointer slides off stays Pressed until
  // the button is released.
  if (!IsInteractable()) return State::Disabled;
  if (isPointerDown_) return State::Pressed;
  if (isPointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  switch (currentState()) {
    case State::Normal:
      g->SetTint(colors.normalColor);
      break;
    case State::Highlighted:
      g->SetTint(colors.highlightedColor);
      break;
    case State::Pressed:
      g->SetTint(colors.pressedColor);
      break;
    case State::Disabled:
      g->SetTint(colors.disabledColor);
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) isPointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Cleared without asking IsInteractable, so a press still ends if a canvas group has blocked
  // interaction meanwhile.
  isPointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  isPointerDown_ = isPointerInside_ = false;
  ApplyState();
}

void Selectable::Reflect(Fields& f) {
  f("interactable", interactable_);
  f("targetGraphic", targetGraphic);
  f("colors", colors);
}

}  // namespace engine

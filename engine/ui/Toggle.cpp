/*
 * Holds an on/off flag, shows it as the alpha of a graphic's tint and keeps its group informed.
 * Clicks and code both go through Set, which settles the flag with the group before showing and
 * reporting it. The toggle registers with its group on enabling and leaves it on disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = group;
  // While inactive only group_ is stored, and OnEnable calls this again to register.
  // registeredWith_ remembers the group actually joined, so the right one is left even after
  // group_ has changed.
  if (!isActiveAndEnabled()) return;
  if (registeredWith_ != nullptr) registeredWith_->UnregisterToggle(this);
  registeredWith_ = group;
  if (group) {
    // Registered before notifying, so that AnyTogglesOn finds this toggle on and lets the others
    // go off.
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ has already changed, so AnyTogglesOn does not count a toggle that is going off. If it
    // was the last one on and switch-off is forbidden, it is set back to on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.get()) g->SetTint(g->tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group_.get());
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (registeredWith_ != nullptr) registeredWith_->UnregisterToggle(this);
  // isOn_ is kept, so a toggle that was on turns the others off when it is enabled again.
  registeredWith_ = nullptr;
}

void Toggle::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("isOn", isOn_);
  f("graphic", graphic);
  f("group", group_);
}

}  // namespace engine

/*
 * Keeps a list of registered toggles and switches them through Toggle::Set, which in turn calls
 * AnyTogglesOn and NotifyToggleOn here. The list's order matters, because EnsureValidState favours
 * the toggle registered first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // A toggle is listed once; registering it again keeps its place.
  for (auto& t : toggles_) {
    if (t == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Null references are swept out along with the toggle.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == nullptr || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Loops over a copy, because Set can run onValueChanged listeners that register or unregister
  // toggles and so change toggles_.
  std::vector<Ref<Toggle>> others = toggles_;
  for (auto& t : others) {
    if (t == nullptr || t == toggle) continue;
    t->Set(false, notify);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t != nullptr && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_) {
    if (t != nullptr && t->isOn()) on.push_back(t.get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool oldAllow = allowSwitchOff;
  // Without this, Toggle::Set would turn the last toggle back on. The old setting returns once all
  // are off.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> all = toggles_;
  for (auto& t : all) {
    if (t == nullptr) continue;
    t->Set(false, notify);
  }
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty() && toggles_.front() != nullptr) {
    toggles_.front()->SetIsOn(true);
    // Set makes this call itself only while toggle and group are active; here the others go off in
    // either case.
    NotifyToggleOn(toggles_.front().get());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // With several on, the first registered of them stays on and the rest go off.
  if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Reflect(Fields& f) { f("allowSwitchOff", allowSwitchOff); }

}  // namespace engine

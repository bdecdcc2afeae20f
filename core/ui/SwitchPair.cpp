/*
 * Shows one of two buttons for a flag and lets a press set the opposite value. BindSwitch leaves
 * the visibility alone until a press, so the starting value needs its own ShowSwitch call.
 */
#include "core/ui/SwitchPair.h"

#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/ui/Button.h"

void ShowSwitch(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off, bool value) {
  Show(on, value);
  Show(off, !value);
}

void BindSwitch(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off, bool& flag,
                std::function<void(bool)> onChange) {
  auto set = [on, off, &flag, onChange = std::move(onChange)](bool value) {
    flag = value;
    ShowSwitch(on, off, value);
    if (onChange) onChange(value);
  };
  GameExtensions::AddListenerWithSound(
      on.get(), [set] { set(false); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      off.get(), [set] { set(true); }, "ui_button");
}

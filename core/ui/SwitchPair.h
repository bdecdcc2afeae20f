#pragma once
// A setting shown as a pair of buttons of which only the one for the current
// value shows: the on button while it is on. Pressing the shown button (with
// the click sound "ui_button") flips the setting, swaps the pair and then
// tells `onChange` the new value.

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Button;
}

void ShowSwitch(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off, bool value);
// `flag` must outlive the buttons.
void BindSwitch(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off, bool& flag,
                std::function<void(bool)> onChange = nullptr);

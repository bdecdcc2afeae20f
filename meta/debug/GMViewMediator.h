#pragma once
// The debug screen of test builds; it listens to nothing. Each button reads
// its field and, when the field holds a number it can take, sets the unlocked
// level, adds gold, diamonds or energy, or sets one of GMManager's combat
// overrides; every button then hides the screen. An empty field does nothing,
// text that is no number (or a level outside the level table) is refused with
// a log line. The menu's counters follow an added currency by themselves.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class GMView;

class GMViewMediator : public ScreenMediator<GMView> {
 public:
  static constexpr const char* NAME = "GMViewMediator";

  explicit GMViewMediator(GMView& view) : ScreenMediator(NAME, view) {}

  void OnRegister() override;

 private:
  // The button acts on its field's whole number: `apply` gets it when the text is one and `accept` takes it.
  void BindInt(const engine::Ref<engine::Button>& button, const engine::Ref<engine::InputField>& field,
               std::function<bool(int)> accept, std::function<void(int)> apply);
  void BindFloat(const engine::Ref<engine::Button>& button, const engine::Ref<engine::InputField>& field,
                 std::function<void(float)> apply);
  // The field's text, or none when it is empty; the button hides the screen either way.
  static std::optional<std::string> Typed(const engine::Ref<engine::InputField>& field);
  // The label names the action: "关" (off) while the sound is on.
  void ShowSoundLabel();
};

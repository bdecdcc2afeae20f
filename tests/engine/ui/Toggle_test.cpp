/*
 * Clicks toggles through the event system and checks their state, checkmark and events. MakeToggle
 * logs changes as the name plus + or -, so one list shows both what changed and in which order,
 * which the group test needs. Taps go to the screen centre, where a toggle at position zero lies.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/ToggleGroup.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class Toggles : public ::testing::Test {
 protected:
  Toggle* MakeToggle(const std::string& name, Vector2 position, bool on) {
    auto* t = ui.Add<Image>(name, nullptr, position, {100, 100})->gameObject()->AddComponent<Toggle>();
    t->graphic = ui.Add<Image>(name + "Check", t->transform());
    t->SetIsOnWithoutNotify(on);
    // The name is captured by copy, since the listener outlives the call.
    t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? "+" : "-")); });
    return t;
  }
  UiFixture ui;
  std::vector<std::string> changes;
};

TEST_F(Toggles, ClickFlipsAndShowsTheCheckmark) {
  Toggle* t = MakeToggle("a", {}, false);
  EXPECT_EQ(t->graphic->tint().a, 0);
  ui.Tap({540, 960});
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(t->graphic->tint().a, 1);
  t->SetIsOn(true);  // same value: no event
  t->SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-"}));
}

TEST_F(Toggles, AGroupKeepsOneOn) {
  auto* group = ui.AddRect("group", nullptr)->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", {-200, 0}, true);
  Toggle* b = MakeToggle("b", {0, 0}, false);
  Toggle* c = MakeToggle("c", {200, 0}, false);
  for (Toggle* t : {a, b, c}) t->SetGroup(group);
  ui.Tap({540, 960});
  // The old toggle goes off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});

  changes.clear();
  ui.Tap({540, 960});  // the last one on stays on
  EXPECT_TRUE(b->isOn());
  // The click changes no state, yet b's event is raised again.
  EXPECT_EQ(changes, (std::vector<std::string>{"b+"}));

  group->allowSwitchOff = true;
  b->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  group->allowSwitchOff = false;
  // With none on, the group turns one on itself: a, the first to join.
  group->EnsureValidState();
  EXPECT_TRUE(a->isOn());
}

TEST_F(Toggles, NotInteractableIgnoresClicks) {
  Toggle* t = MakeToggle("a", {}, false);
  t->SetInteractable(false);
  ui.Tap({540, 960});
  EXPECT_FALSE(t->isOn());
}

}  // namespace
}  // namespace engine

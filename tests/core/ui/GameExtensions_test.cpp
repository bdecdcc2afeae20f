/*
 * Checks the order and the optional parts of a button listener that also asks for a sound. Sound
 * requests and actions go into one list, so their order can be compared.
 */
#include "core/ui/GameExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/UiFixture.h"

namespace {

class AddListenerWithSound : public ::testing::Test {
 protected:
  // The player is static and its lambda captures this fixture, so it is cleared before the fixture
  // goes. The next test also relies on starting with no player.
  ~AddListenerWithSound() override { GameExtensions::SetButtonSoundPlayer(nullptr); }

  engine::testing::UiFixture ui;
  engine::Button* button = ui.Add<engine::Image>("btn")->gameObject()->AddComponent<engine::Button>();
  std::vector<std::string> calls;
};

TEST_F(AddListenerWithSound, EachClickAsksForTheClipBeforeTheAction) {
  GameExtensions::SetButtonSoundPlayer([this](const std::string& clip) { calls.push_back("sound " + clip); });
  GameExtensions::AddListenerWithSound(
      button, [this] { calls.push_back("action"); }, "ui_viewClose");
  ui.Tap(ui.CentreOf(button->GetComponent<engine::RectTransform>()));
  ui.Tap(ui.CentreOf(button->GetComponent<engine::RectTransform>()));
  EXPECT_EQ(calls, (std::vector<std::string>{"sound ui_viewClose", "action", "sound ui_viewClose", "action"}));
}

TEST_F(AddListenerWithSound, WithoutAPlayerTheActionRunsAloneAndWithoutAnActionTheSoundPlaysAlone) {
  GameExtensions::AddListenerWithSound(
      button, [this] { calls.push_back("action"); }, "ui_button");
  button->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"action"});
  calls.clear();
  GameExtensions::SetButtonSoundPlayer([this](const std::string& clip) { calls.push_back("sound " + clip); });
  // A second button is needed because the first still carries the action listener, which would add
  // its own entry to the list.
  engine::Button* silent = ui.Add<engine::Image>("silent")->gameObject()->AddComponent<engine::Button>();
  GameExtensions::AddListenerWithSound(silent, nullptr, "ui_select");
  silent->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"sound ui_select"});
}

}  // namespace

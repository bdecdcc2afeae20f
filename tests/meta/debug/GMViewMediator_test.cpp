/*
 * Drives the debug screen the way a player does: open it, fill a field, press the button beside
 * it, then read the result from the manager that owns the value. Level, gold, diamonds and energy
 * change the running game, while the combat values land in the shared GMManager. A press hides the
 * screen whether the text was accepted, empty or refused, so the Set helper opens it again before
 * each entry.
 */
#include "meta/debug/GMViewMediator.h"

#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "meta/debug/GMManager.h"
#include "meta/debug/GMView.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/StrengthManager.h"
#include "tests/meta/MenuScreens.h"

namespace {

class DebugFlow : public MenuScreens {
 protected:
  // Shows the screen directly through the view manager and waits until it is up. The tests keep
  // the returned reference over several hide and show rounds, so it has to stay the same
  // component.
  GMViewComponent& OpenDebug() {
    UIViewManager::Instance().ShowView<GMView>();
    EXPECT_TRUE(flow.game.RunUntil([] { return IsUp<GMView>(); }));
    return *screens::testing::ScreenFixture::ViewOf<GMView>()->component;
  }
  // Types `text` into the field as a player would: a tap on it, the keys, Return.
  void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
    Tap(field);
    engine::Input::SimulateTextInput(text);
    flow.game.Frame();
  }
  // Sets the field, presses the button; the screen hides either way.
  void Set(const engine::Ref<engine::InputField>& field, const std::string& text,
           const engine::Ref<engine::Button>& button) {
    GMViewComponent& c = OpenDebug();
    (void)c;
    // Puts the text in directly instead of through the keys; only the level test goes through Type
    // and the simulated keyboard.
    field->SetText(text);
    Tap(button);
    EXPECT_FALSE(IsUp<GMView>()) << text;
  }
};

TEST_F(DebugFlow, TheFieldsSetTheLevelAndAddGoldDiamondsAndEnergyWithoutRestartingABattle) {
  Launch(3);
  // Registered after the launch, so the launch's own events are not counted and the 1 and 0 below
  // belong to the debug actions.
  auto probe = Probe({"MAIN_VIEW_INIT", "GAME_REFRASH"});
  GMViewComponent& c = OpenDebug();
  Type(c.inputField_lv, "7");
  EXPECT_EQ(c.inputField_lv->text(), "7");
  Tap(c.btn_lv);
  EXPECT_EQ(LevelManager::Instance().LV, 7);
  EXPECT_EQ(probe->Count("MAIN_VIEW_INIT"), 1);
  EXPECT_FALSE(IsUp<GMView>());

  // Balances are read first and compared as differences, because the amounts are added to what the
  // player has, not set.
  const double gold = Gold();
  const int diamonds = Diamonds();
  const int energy = StrengthManager::Instance().GetCurStrenght();
  Set(c.inputField_addCoin, "500", c.btn_addCoin);
  Set(c.inputField_addDiamond, "40", c.btn_diamond);
  Set(c.inputField_Strength, "6", c.btn_strength);
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_EQ(Diamonds(), diamonds + 40);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), energy + 6);
  EXPECT_EQ(probe->Count("GAME_REFRASH"), 0);
}

TEST_F(DebugFlow, TheCombatOverridesAreSetForTheRun) {
  Launch(3);
  GMViewComponent& c = OpenDebug();
  Set(c.inputField_GunInterval, "0.05", c.btn_GunInterval);
  Set(c.inputField_Speed, "300", c.btn_Speed);
  Set(c.inputField_Vibrate, "30", c.btn_Vibrate);
  Set(c.inputField_Focal, "2", c.btn_Focal);
  const GMManager& gm = GMManager::Instance();
  EXPECT_FLOAT_EQ(gm.interval, 0.05f);
  EXPECT_EQ(gm.speed, 300);
  EXPECT_EQ(gm.vibrate, 30);
  EXPECT_EQ(gm.focal, 2);
}

// A refused entry must leave the value untouched and log why, while an empty field hides the
// screen without a warning.
TEST_F(DebugFlow, AnEmptyFieldOnlyHidesAndBadTextOrALevelOutsideTheTableIsRefused) {
  Launch(3);
  GMViewComponent& c = OpenDebug();
  const double gold = Gold();
  struct Case {
    engine::Ref<engine::InputField> field;
    const char* text;
    engine::Ref<engine::Button> button;
    const char* logged;  // nullptr: nothing
  } cases[] = {
      {c.inputField_addCoin, "", c.btn_addCoin, nullptr},
      {c.inputField_addCoin, "-", c.btn_addCoin, "which is no whole number"},
      {c.inputField_addCoin, "-20", c.btn_addCoin, "which is out of range"},
      {c.inputField_lv, "0", c.btn_lv, "which is out of range"},
      {c.inputField_lv, "100000", c.btn_lv, "which is out of range"},
      {c.inputField_GunInterval, ".", c.btn_GunInterval, "which is no number"},
  };
  for (const Case& k : cases) {
    // Without this, a warning from the row before could satisfy the check of the current one.
    flow.game.log.Clear();
    Set(k.field, k.text, k.button);
    // A row that expects silence searches for "GM:" instead, so a warning carrying that text fails
    // it.
    EXPECT_EQ(flow.game.log.Contains(k.logged ? k.logged : "GM:", engine::LogLevel::Warning), k.logged != nullptr)
        << k.text;
  }
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(LevelManager::Instance().LV, 3);
  // The text "." was refused, so the interval still holds 0, the value that leaves guns on their
  // own timing.
  EXPECT_FLOAT_EQ(GMManager::Instance().interval, 0);
}

}  // namespace

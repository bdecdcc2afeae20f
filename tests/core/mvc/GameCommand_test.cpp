/*
 * Sends the game's state notifications through the application facade and checks the global state,
 * paused state machines, stored progress and scenes they leave behind. The GameFlow tests share a
 * fixture that starts the game up first. Some effects are there when the send returns and are
 * checked at once; the result view and the scene swap come later, so those tests run frames until
 * they appear. The banner test builds its own game, because it has to set the level before
 * start-up.
 */
#include "core/mvc/GameCommand.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"
#include "core/data/CountryConfig.h"
#include "core/data/GamePrefsHelper.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelManager.h"
#include "engine/core/Scene.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace {

using game::testing::GameFixture;
using screens::testing::ProbeMediator;

class GameFlow : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a game that
  // did not start.
  void SetUp() override { ASSERT_TRUE(game.StartUp()); }

  std::shared_ptr<ProbeMediator> Probe(std::vector<std::string> names) {
    // The counter gives each probe a name of its own. A second mediator under a name already taken
    // is ignored, so two probes with one name would leave the later one without notifications.
    auto probe = std::make_shared<ProbeMediator>("Probe" + std::to_string(++probes_), std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe);
    return probe;
  }
  static void Send(const std::string& name) { ApplicationFacade::Instance().SendNotification(name); }

  GameFixture game;
  int probes_ = 0;
};

TEST_F(GameFlow, SuccessRunsTheResultInsideItselfAndPausesOnlyThePlayer) {
  auto probe = Probe({"RESULT_VIEW_INIT"});
  Send("GAME_SUCCESS");
  EXPECT_EQ(GameGlobalData::GameState, "GAME_RESULT");
  EXPECT_TRUE(GameGlobalData::IsPass);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("RESULT_VIEW_INIT") > 0; }));  // once its template is in
  EXPECT_EQ(probe->Count("RESULT_VIEW_INIT"), 1);
  EXPECT_TRUE(probe->last["RESULT_VIEW_INIT"]->Body().AsBool());
  EXPECT_TRUE(GameManager::PlayerFsmMgr()->isPause());
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());
}

// The file is read by a second store, as the next run would after a crash.
TEST_F(GameFlow, TheResultIsOnDiskAsSoonAsTheBattleIsDecided) {
  LevelManager& levels = LevelManager::Instance();
  levels.LV = 3;
  levels.SetCurSelectLv(3);
  Send("GAME_SUCCESS");
  const std::filesystem::path file = engine::KeyValueStore::Default().Path();
  // With level 3 both reached and selected, the win moves the stored level to 4. No frame is run
  // in between, so the write has to happen within the send.
  EXPECT_EQ(engine::KeyValueStore(file).GetInt("GameLevelID"), 4);
  levels.SetCurSelectLv(4);
  GameGlobalData::IsPass = false;  // as the next battle's start leaves it
  ApplicationFacade::Instance().SendNotification("GAME_RESULT", engine::Value("fail"));
  EXPECT_EQ(engine::KeyValueStore(file).GetInt("failedTimes"), 1);
}

TEST_F(GameFlow, ALostResultPausesTheEnemySideAndNotThePlayer) {
  auto probe = Probe({"RESULT_VIEW_INIT"});
  // The body decides the outcome: "fail" gives the result view a false body and pauses the enemy
  // machines, the reverse of what GAME_SUCCESS does.
  ApplicationFacade::Instance().SendNotification("GAME_RESULT", engine::Value("fail"));
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("RESULT_VIEW_INIT") > 0; }));
  EXPECT_FALSE(probe->last["RESULT_VIEW_INIT"]->Body().AsBool());
  EXPECT_TRUE(GameManager::EnemyFsmMgr()->isPause());
  EXPECT_FALSE(GameManager::PlayerFsmMgr()->isPause());
}

TEST_F(GameFlow, PauseAndContinueWithoutReviveOnlyPauseAndResumeTheEnemySide) {
  Send("GAME_PAUSE");
  EXPECT_TRUE(GameManager::EnemyFsmMgr()->isPause());
  EXPECT_FALSE(GameManager::PlayerFsmMgr()->isPause());
  // With the body "pause" the continue only lifts the enemy pause set above; the player's machines
  // were never paused.
  ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("pause"));
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());
  EXPECT_EQ(GameGlobalData::GameState, "GAME_CONTINUE");
}

TEST_F(GameFlow, ARefreshFromTheMenuTearsNothingDownThatIsNotThereAndStartsAgain) {
  // Starts from a value other than 0, so the 0 expected below can only come from the refresh.
  GameGlobalData::ContinueCount = 1;
  Send("GAME_REFRASH");
  EXPECT_EQ(GameGlobalData::GameState, "GAME_START");
  EXPECT_EQ(GameGlobalData::ContinueCount, 0);
  EXPECT_FALSE(GameGlobalData::IsPass);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Main").IsValid());
  // The text says that the scene to unload is empty. It must not be logged when the refresh comes
  // from the menu, where no level is loaded.
  EXPECT_FALSE(game.log.Contains("卸载的场景为空"));
}

TEST_F(GameFlow, TheTeardownShutsTheMachinesDownAndSwapsTheLevelSceneForTransition) {
  // An empty scene builder is enough, since the test looks only at whether the scene is loaded and
  // later gone.
  engine::SceneManager::RegisterScene("Level1", "Assets/Scenes/Level1.kestle", [](engine::Scene) {});
  engine::SceneManager::LoadSceneAsync("Level1");
  ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::GetSceneByName("Level1").isLoaded(); }));
  // Makes the loaded level the current game scene, the one the return to the menu is expected to
  // unload.
  GameGlobalData::CurGameSceneName = "Level1";
  Send("GAME_MAIN");
  // The machines are gone as soon as the send returns, while the scene swap needs frames and is
  // waited for below.
  EXPECT_EQ(GameManager::EnemyFsmMgr()->fsmCount(), 0);
  ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::GetSceneByName("Transition").isLoaded(); }));
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level1").IsValid());
  EXPECT_NE(engine::GameObject::Find("GameManager"), nullptr);  // the run's objects stay
}

TEST_F(GameFlow, EveryReturnToTheMenuReadsTheShopAndSoundAndBloodSwitches) {
  game.native.settings().config["setting_openblood"] = "1";
  game.native.settings().config["shop_onetimepurchase"] = "1";
  Send("GAME_MAIN");
  EXPECT_TRUE(CountryConfig::Instance().isClose);
  EXPECT_FALSE(CountryConfig::Instance().ISOFFSHOP());
  // The second return meets a changed value and a missing key. Both results flip, which shows that
  // neither is kept from the first read.
  game.native.settings().config["setting_openblood"] = "0";
  game.native.settings().config.erase("shop_onetimepurchase");
  Send("GAME_MAIN");
  EXPECT_FALSE(CountryConfig::Instance().isClose);
  EXPECT_TRUE(CountryConfig::Instance().ISOFFSHOP());
}

TEST(GameFlowBanner, TheBannerIsRequestedOncePerRunHoweverOftenItIsChecked) {
  GameFixture game(true, false);
  // The level is set before "Loading" is loaded, because the banner is already decided at sign-in,
  // during start-up.
  GamePrefsHelper::Instance().SetLevelID(10);  // past the banner's level
  engine::SceneManager::LoadScene("Loading");
  ASSERT_TRUE(game.StartUp());
  EXPECT_TRUE(GameGlobalData::IsHasShowBanner);  // at sign-in
  for (const char* name : {"GAME_MAIN", "GAME_REFRASH", "GAME_MAIN"}) ApplicationFacade::Instance().SendNotification(name);
  // Gives a late second request time to arrive, so that the count of 1 covers the sign-in and the
  // three notifications after it.
  game.Run(2);
  EXPECT_EQ(game.native.CallCount("createBanner"), 1);
}

}  // namespace

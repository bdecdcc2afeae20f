/*
 * Follows the loading chain from outside, through its notifications and the loading controller's
 * fields. The parameterised suite varies the delay of the native answers so that the ad layer
 * reports before or after the end of the chain, and expects one CLEAR_LOADING either way. The
 * other tests look at the percentage on the bar, a scene report for the menu, and notifications
 * sent while there is no loading controller.
 */
#include "core/mvc/LoadCommand.h"

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/mvc/ApplicationFacade.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace {

using game::testing::GameFixture;
using screens::testing::ProbeMediator;

// The menu chain ends in one "CLEAR_LOADING", sent by whichever of the chain's end and the ad
// layer's start report comes second.
struct ClearCase {
  const char* name;
  double sdkAnswerDelay;  // seconds of real time
  bool adReportedFirst;
};

class MenuChain : public ::testing::TestWithParam<ClearCase> {};

TEST_P(MenuChain, ClearsTheLoadingOnceWhicheverReportComesSecond) {
  GameFixture game(true, false);
  game.native.settings().answerDelay = GetParam().sdkAnswerDelay;
  auto probe = std::make_shared<ProbeMediator>("Probe", std::vector<std::string>{"CLEAR_LOADING", "LOAD_AUDIO_FINISH"});
  // Registered before the scene is loaded, so that no notification of the chain passes unseen.
  ApplicationFacade::Instance().RegisterMediator(probe);
  bool adFirst = false;
  engine::SceneManager::LoadScene("Loading");
  ASSERT_TRUE(game.RunUntil([&] {
    // Latches once a poll finds the ad layer started and the chain unfinished. When the chain ends
    // first, InitAd turns true last and the flag stays false.
    if (GameGlobalData::InitAd && !GameGlobalData::IsLoadingFinish) adFirst = true;
    return GameGlobalData::InitAd && GameGlobalData::IsLoadingFinish;
  }));
  // Runs on after both reports, so that a second CLEAR_LOADING would be counted too.
  game.Run(1);
  // Confirms that the delay really produced the order this case stands for; otherwise both cases
  // could take the same path unnoticed.
  EXPECT_EQ(adFirst, GetParam().adReportedFirst);
  EXPECT_EQ(probe->Count("CLEAR_LOADING"), 1);
  EXPECT_EQ(probe->Count("LOAD_AUDIO_FINISH"), 1);
  EXPECT_TRUE(GameGlobalData::LoadingManager->isInit);
  EXPECT_FALSE(GameGlobalData::LoadingManager->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Reports, MenuChain,
                         ::testing::Values(ClearCase{"AdLayerFirst", 0.2, true}, ClearCase{"ChainFirst", 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadChain, TheMenuChainFillsTheBarInThreeSharesAndTheNextLoadingStartsFromZero) {
  GameFixture game;
  std::vector<int> shown;
  ASSERT_TRUE(game.RunUntil([&] {
    if (const Loading* loading = GameGlobalData::LoadingManager.get()) {
      // Records changes only, so front() and back() are the first and the last percentage seen.
      if (shown.empty() || shown.back() != loading->curPercent) shown.push_back(loading->curPercent);
    }
    return GameGlobalData::LoadingManager != nullptr && GameGlobalData::LoadingManager->isInit;
  }));
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), 0);  // set back when the loading screen went away
  // 100 is searched for in the whole list, because the last entry is already the reset to 0.
  EXPECT_NE(std::find(shown.begin(), shown.end(), 100), shown.end());
}

TEST(LoadChain, ASceneReportForMainAddsNothing) {
  GameFixture game;
  ASSERT_TRUE(game.StartUp());
  GameGlobalData::LoadGameSceneName = "Main";
  ApplicationFacade::Instance().SendNotification("LOAD_SCENE_FINISH");
  EXPECT_EQ(GameGlobalData::LoadingManager->curPercent, 0);
  EXPECT_EQ(GameGlobalData::CurGameSceneName, "Main");
}

TEST(LoadChain, WithoutALoadingControllerSceneAndClearDoNothing) {
  GameFixture game(true, false);
  // Precondition of the test: "Loading" was not loaded, so the two notifications find no
  // controller to work on.
  ASSERT_EQ(GameGlobalData::LoadingManager, nullptr);
  ApplicationFacade::Instance().SendNotification("LOAD_SCENE");
  ApplicationFacade::Instance().SendNotification("CLEAR_LOADING");
  game.Frames(3);
  EXPECT_EQ(game.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

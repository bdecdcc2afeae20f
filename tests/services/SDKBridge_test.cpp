/*
 * Drives the SDKBridge object frame by frame against the simulated native layer, and checks when
 * GameGlobalData::InitAd turns true and which notifications go out. The tests set the starting
 * state first (stored consent, IsLoadingFinish, isTest), create the bridge, then run frames,
 * because the bridge starts on the next frame. Short and long runs tell apart what happens at once
 * from what waits for a native answer.
 */
#include "services/SDKBridge.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "engine/core/Scene.h"
#include "services/AdManager.h"
#include "services/ServicesFixture.h"

namespace {

using Strings = std::vector<std::string>;

class SDKBridgeTest : public ServicesFixture {};

TEST_F(SDKBridgeTest, NothingReachesTheNativeLayerBeforeThePlayerAgrees) {
  LoadingScene::Register();
  engine::SceneManager::LoadScene(LoadingScene::kName);
  e.Run(3.0f);
  EXPECT_TRUE(native.calls().empty());
  EXPECT_FALSE(GameGlobalData::InitAd);

  GameGlobalData::LoadingManager->gamePrivacy->Agree();
  e.Run(1.5f);
  EXPECT_TRUE(GameGlobalData::InitAd);
  // Calls() filters by name, so other native calls may come in between, but a repeat or another
  // order of these three fails.
  EXPECT_EQ(Calls({"onGameReady", "init", "login"}), (Strings{"onGameReady", "init", "login"}));
}

TEST_F(SDKBridgeTest, WithStoredConsentTheAdSdkStartsAtOnceAndTheObjectSurvivesSceneLoads) {
  StoreConsent();
  CreateBridge();
  e.Frame();
  EXPECT_EQ(native.CallCount("onGameReady"), 1);
  // The builder of "Next" creates nothing, so a bridge found after the load must have outlived the
  // first scene.
  engine::SceneManager::RegisterScene("Next", "Next", [](engine::Scene) {});
  engine::SceneManager::LoadScene("Next");
  e.Run(1.5f);
  engine::GameObject* bridge = engine::GameObject::Find(SDKBridge::kObjectName);
  ASSERT_NE(bridge, nullptr);
  EXPECT_NE(bridge->GetComponent<SDKBridge>(), nullptr);
  EXPECT_TRUE(GameGlobalData::InitAd);
}

TEST_F(SDKBridgeTest, TheStartReportClearsTheLoadingWhenTheMenuLoadingHasFinished) {
  GameGlobalData::IsLoadingFinish = true;
  StoreConsent();
  CreateBridge();
  e.Run(1.5f);
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(Notes(), Strings{"CLEAR_LOADING"});
}

TEST_F(SDKBridgeTest, TheStartReportLeavesTheLoadingToTheMenuChainWhenThatIsStillRunning) {
  StoreConsent();
  CreateBridge();
  e.Run(1.5f);
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(SDKBridgeTest, TestModeReportsTheStartAtOnceWithoutTheNativeLayer) {
  GameGlobalData::IsLoadingFinish = true;
  StoreConsent();
  CreateBridge(/*isTest=*/true);
  e.Frame();
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_TRUE(GameGlobalData::IsGameTest);
  EXPECT_TRUE(MerrowGames::AdManager::Instance().isTest);
  EXPECT_EQ(Notes(), Strings{"CLEAR_LOADING"});
  // One more second of frames would expose a native call made later than the start.
  e.Run(1.0f);
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(SDKBridgeTest, ASilentNativeLayerStillLetsTheGameReachItsMenu) {
  native.settings().init = engine::NativeAnswer::Silent;
  GameGlobalData::IsLoadingFinish = true;
  StoreConsent();
  CreateBridge();
  // The two runs bracket the fallback: InitAd is still false after 9.5 s and true by 10.5 s.
  e.Run(9.5f);
  EXPECT_FALSE(GameGlobalData::InitAd);
  e.Run(1.0f);
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(Notes(), Strings{"CLEAR_LOADING"});
}

}  // namespace

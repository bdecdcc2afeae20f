/*
 * Takes the loading scene from its first frame to the arrival of the main scene, and checks its
 * panels and progress bars on the way. The fixture stores the consent, loads the loading scene and
 * keeps a plain pointer to the object that GameGlobalData holds. One test lets the whole start-up
 * run by itself; the others set the state by calling the object directly.
 */
#include "core/app/Loading.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/app/GameGlobalData.h"
#include "core/app/LoadingScene.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "engine/core/Scene.h"
#include "engine/platform/SimulatedNative.h"
#include "services/GamePrivacy.h"
#include "support/EngineFixture.h"

namespace {

class LoadingTest : public ::testing::Test {
 protected:
  LoadingTest() {
    // Stored before the loading scene exists, so the object finds the consent already given when
    // it starts.
    store.store().SetInt(GamePrivacy::saveStr, 1);
    engine::SceneManager::RegisterScene("Main", "Main", [](engine::Scene) { engine::GameObject::Create("MainRoot"); });
    LoadingScene::Register();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    // The scene's objects are there after one frame, so the pointer is fetched after it and not
    // straight after LoadScene.
    e.Frame();
    loading = GameGlobalData::LoadingManager.get();
  }

  StoreFixture store;
  engine::testing::EngineFixture e;
  engine::SimulatedNative native;
  Loading* loading = nullptr;
};

TEST_F(LoadingTest, ConsentGivenBeforeLoadsMainASecondAfterTheFirstPanelAppears) {
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->obj_privacy->activeSelf());
  // Returns the engine time at which the condition first held. It gives up after 600 frames, so a
  // condition that is never met fails the expectations instead of hanging the test.
  auto runUntil = [&](auto done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) e.Frame();
    return engine::Time::time;
  };
  const float continued = runUntil([&] { return loading->obj_loading1->activeSelf(); });
  EXPECT_FALSE(loading->obj_privacy->activeSelf());
  EXPECT_EQ(GameGlobalData::CurGameSceneName, "Main");
  const float arrived = runUntil([] { return engine::SceneManager::GetActiveScene().name() == "Main"; });
  EXPECT_GE(arrived - continued, 1.0f);  // the load waits its second, then activates at 0.9
  EXPECT_LT(arrived - continued, 1.2f);
  EXPECT_EQ(GameGlobalData::LoadingManager.get(), loading);  // kept across the load
  EXPECT_TRUE(loading->tempLoadSceneName.empty());
}

TEST_F(LoadingTest, TheBarsShowThePercentageAndAHiddenLoadingStartsAgainFromZero) {
  loading->curPercent = 45;
  loading->SetLoadingPercentage(45);
  EXPECT_FLOAT_EQ(loading->slider->fillAmount(), 0.45f);
  EXPECT_FLOAT_EQ(loading->slider_2->fillAmount(), 0.45f);
  EXPECT_EQ(loading->parTxt->text(), "45");
  EXPECT_EQ(loading->parTxt_2->text(), "45");
  // Hiding is what resets the progress: the number goes back to 0, while the text goes back to
  // "1".
  loading->gameObject()->SetActive(false);
  EXPECT_EQ(loading->curPercent, 0);
  EXPECT_EQ(loading->parTxt->text(), "1");
}

TEST_F(LoadingTest, TheFirstCloseSwitchesToTheBattlePanelOnce) {
  e.Run(0.6f);
  loading->CloseFirstLoading();
  EXPECT_TRUE(loading->isInit);
  EXPECT_FALSE(loading->obj_loading1->activeSelf());
  EXPECT_TRUE(loading->obj_loading2->activeSelf());
  // Hidden by hand so that a repeated switch would show: if the second close acted again, the
  // panel would be active once more.
  loading->obj_loading2->SetActive(false);
  loading->CloseFirstLoading();
  EXPECT_FALSE(loading->obj_loading2->activeSelf());
}

}  // namespace

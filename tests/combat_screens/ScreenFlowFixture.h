#pragma once
// The whole game started as a player starts it (GameFixture), for the battle's
// screens: open a screen with its notification, press its buttons as a finger
// would, and count the notifications the flow sends.
//
//   ScreenFlow flow;                    // a test fixture: the main menu is up
//   auto* pause = flow.Open<PauseView>("PAUSE_VIEW_INIT");
//   flow.Press(pause->component->btn_close);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat_screens/hud/BattleView.h"
#include "core/app/GameGlobalData.h"
#include "core/app/LoadingScene.h"
#include "core/assets/AudioManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Scene.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/menu/MainView.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace screens::testing {

class ScreenFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Past the tutorial, as most players are: its overlay would cover the screens under test.
    if (!withTutorial) engine::KeyValueStore::Default().SetInt(GuidanceManager::kIsFinishGuidanceKey, 1);
    BeforeStartUp();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    ASSERT_TRUE(game.StartUp());
  }
  // Stored state a test starts from (the key-value store is fresh and empty).
  virtual void BeforeStartUp() {}

  // Shows the screen and runs until its opening notification has been handled.
  template <class View>
  View* Open(const std::string& init, engine::Value body = {}) {
    return Open<View>(init, [&] { UIViewManager::Instance().ShowView<View>(init, std::move(body)); });
  }
  // Runs `cause` (a notification of the flow that opens the screen) and waits for the screen's opening.
  template <class View>
  View* Open(const std::string& init, const std::function<void()>& cause) {
    auto probe = Probe({init});
    cause();
    EXPECT_TRUE(game.RunUntil([&] { return probe->Count(init) > 0; })) << init << " never came";
    return ScreenFixture::ViewOf<View>();
  }

  // A tap at the centre of the widget on screen: only a shown button that nothing covers takes it.
  template <class T>
  void Press(const engine::Ref<T>& widget) {
    ASSERT_NE(widget, nullptr);
    const auto* rect = widget->gameObject()->template GetComponent<engine::RectTransform>();
    auto corners = rect->GetWorldCorners();
    engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(*rect), centre);
    engine::EventSystem::current()->ProcessDown(at);
    engine::EventSystem::current()->ProcessUp(at);
  }

  // The screens and flow state as "GAME_START" leaves them, without the level's scene: the menu
  // hidden, the HUD up, the music held, the battle running.
  BattleView* EnterBattle() {
    GameGlobalData::GameState = "GAME_START";
    UIViewManager::Instance().HideView<MainView>();
    AudioManager::Instance().PauseBGM();
    return Open<BattleView>("BATTLE_VIEW_INIT");
  }

  std::shared_ptr<ProbeMediator> Probe(std::vector<std::string> names) {
    auto probe = std::make_shared<ProbeMediator>("FlowProbe" + std::to_string(++probes_), std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe);
    return probe;
  }
  static void Send(const std::string& name, engine::Value body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  static void SendBodys(const std::string& name, std::vector<engine::Value> bodys) {
    ApplicationFacade::Instance().SendNotification(name, std::move(bodys));
  }

  game::testing::GameFixture game{true, false};
  bool withTutorial = false;  // a fresh install: the tutorial still to do

 private:
  int probes_ = 0;
};

}  // namespace screens::testing

#pragma once
// The screen registry over the built package: a fresh engine, the objects of
// the scene "Main" the registry looks up (GameManager/UICamAndCanvas with its
// UI camera and main canvas), every game type registered, the asset-bundle manager started, then UIViewInit.
// A probe mediator counts the notifications a test names.
//
//   ScreenFixture s;
//   auto probe = s.Probe({"PAUSE_VIEW_INIT"});
//   UIViewManager::Instance().ShowView<PauseView>("PAUSE_VIEW_INIT");
//   s.RunUntil([&] { return probe->Count("PAUSE_VIEW_INIT") > 0; });

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/app/GameSetup.h"
#include "core/app/MainScene.h"
#include "core/assets/AssetBundleManager.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageManager.h"
#include "core/data/LevelConfigManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/Mediator.h"
#include "core/ui/UIViewManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AdManager.h"
#include "support/EngineFixture.h"

namespace screens::testing {

// Counts each listed notification and keeps the last one of each name.
class ProbeMediator : public Mvc::Patterns::Mediator {
 public:
  ProbeMediator(std::string name, std::vector<std::string> names)
      : Mediator(std::move(name)), names_(std::move(names)) {}

  std::vector<std::string> ListNotificationInterests() override {
    std::vector<std::string> list;
    for (const std::string& name : names_) {
      list.push_back(RegistEvent(name, [this](const Mvc::Interfaces::NotificationPtr& n) {
        ++counts[n->Name()];
        last[n->Name()] = n;
      }));
    }
    return list;
  }
  int Count(const std::string& name) const {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
  }

  std::map<std::string, int> counts;
  std::map<std::string, Mvc::Interfaces::NotificationPtr> last;

 private:
  std::vector<std::string> names_;
};

class ScreenFixture : public engine::testing::EngineFixture {
 public:
  explicit ScreenFixture(bool initViews = true) {
    RegisterGame();
    BuildMainScene();
    bool ready = false;
    Game::ABSystem::AssetBundleManager::Instance()->Init([&] { ready = true; });
    EXPECT_TRUE(RunUntil([&] { return ready; })) << "dep.all was never read";
    if (initViews) UIViewManager::Instance().UIViewInit();
  }

  // The screen whose mediator has that name; null before the screen is set up.
  static UIView* ViewOf(const std::string& mediatorName) {
    auto mediator = ApplicationFacade::Instance().RetrieveMediator(mediatorName);
    UIView* const* view = mediator ? mediator->ViewComponent().TryGet<UIView*>() : nullptr;
    return view ? *view : nullptr;
  }
  template <class T>
  static T* ViewOf() {
    return static_cast<T*>(ViewOf(T::MediatorType::NAME));
  }
  // The screen's mediator; null before the screen is set up.
  template <class T>
  static typename T::MediatorType* MediatorOf() {
    return dynamic_cast<typename T::MediatorType*>(
        ApplicationFacade::Instance().RetrieveMediator(T::MediatorType::NAME).get());
  }
  // Opens the screen with its notification and waits until it is up; its widgets.
  template <class T>
  typename T::ComponentType& Open(const std::string& notification, engine::Value body = {}) {
    UIViewManager::Instance().ShowView<T>(notification, std::move(body));
    EXPECT_TRUE(RunUntil([] { return ViewOf<T>() != nullptr; })) << T::NAME << " never came up";
    Frames(2);
    return *ViewOf<T>()->component;
  }

  // What the screens read, as start-up makes it: the shipped configuration tables and texts, the level rules,
  // the player's guns and the weapon shop (locks, icons and preview stage); ads answer in test mode.
  // Keep a StoreFixture alive: the guns and locks are read from the store.
  void LoadShippedData() {
    bool loaded = false;
    GameJson::Instance().Init([&] { loaded = true; }, gameManager);
    EXPECT_TRUE(RunUntil([&] { return loaded; })) << "the tables never arrived";
    MerrowGames::LanguageManager::Instance().Init();
    LevelConfigManager::Instance().Init();
    PlayerManager::Instance().playerData.InitData();
    WeaponShopManager& weapons = WeaponShopManager::Instance();
    weapons.Init();
    EXPECT_TRUE(RunUntil([&] { return weapons.spriteResComponent && weapons.obsParent; }))
        << "the weapon icons or the preview stage never arrived";
    MerrowGames::AdManager::Instance().isTest = true;
  }

  std::shared_ptr<ProbeMediator> Probe(std::vector<std::string> names) {
    auto probe = std::make_shared<ProbeMediator>("Probe" + std::to_string(++probes_), std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe);
    return probe;
  }

  engine::GameObject* gameManager = nullptr;
  engine::Canvas* mainCanvas = nullptr;
  engine::Camera* uiCamera = nullptr;

 private:
  void BuildMainScene() {
    gameManager = MainScene::BuildObjects();
    engine::Transform* rig = gameManager->transform()->Find("UICamAndCanvas");
    uiCamera = rig->Find("UICamera")->GetComponent<engine::Camera>();
    mainCanvas = rig->Find("MainCanvas")->GetComponent<engine::Canvas>();
  }

  int probes_ = 0;
};

}  // namespace screens::testing

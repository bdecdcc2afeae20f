#pragma once
// The whole game up to its main menu over the built package, with the store
// set as a test asks before the launch, and taps on the real screens through
// the pointer:
//
//   MenuFlow menu;
//   menu.Launch([] { GamePrefsHelper::Instance().SetLevelID(4); });
//   menu.Tap(*menu.LevelButton(4)->EnterBtn);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GamePrefsHelper.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/levels/MapNodeItem.h"
#include "meta/menu/MainView.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

class MenuFlow {
 public:
  MenuFlow() : game(true, false) {}

  // Runs `store` against the fresh store, then starts the game and waits for the menu to be up and settled.
  void Launch(const std::function<void()>& store = {}) {
    if (store) store();
    engine::SceneManager::LoadScene("Loading");
    ASSERT_TRUE(game.StartUp());
    game.Run(0.5f);  // the feature buttons' slide and the list's settling
  }
  // A player past the tutorial with `level` unlocked.
  static void ReachLevel(int level) {
    GamePrefsHelper::Instance().SetLevelID(level);
    GamePrefsHelper::Instance().SetIsFinishGuidance(true);
  }

  static MainViewComponent& menu() { return *screens::testing::ScreenFixture::ViewOf<MainView>()->component; }
  static MainLvNode& map() { return *menu().mainNode; }

  // The button showing `level` on a cell of the map now; null when no cell shows it.
  static LevelStateItem* LevelButton(int level) {
    for (const auto& cell : map().LoopScrollViewComponent->goList) {
      if (!cell || !cell->activeInHierarchy()) continue;
      for (const auto& layout : cell->GetComponent<MapNodeItem>()->StyleItemNode) {
        if (!layout->gameObject()->activeSelf()) continue;
        for (const auto& button : layout->LevelNode)
          if (button->curLevelNodeData.LevelIndex == level) return button.get();
      }
    }
    return nullptr;
  }

  // A finger's press and release on the middle of a widget, as the screen's pointer sees it.
  static void Tap(const engine::Component& widget) {
    engine::Canvas::ForceUpdateCanvases();
    const auto* rect = static_cast<const engine::RectTransform*>(widget.transform());
    auto corners = rect->GetWorldCorners();
    // The screens' canvas may be drawn by a camera: the widget's screen point is where that camera sees it.
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(
        engine::RectTransformUtility::EventCamera(*rect), (corners[0] + corners[2]) * 0.5f);
    engine::EventSystem::current()->ProcessDown(centre);
    engine::EventSystem::current()->ProcessUp(centre);
  }

  std::shared_ptr<screens::testing::ProbeMediator> Probe(std::vector<std::string> names) {
    auto probe =
        std::make_shared<screens::testing::ProbeMediator>("MenuProbe" + std::to_string(++probes_), std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe);
    return probe;
  }

  game::testing::GameFixture game;

 private:
  int probes_ = 0;
};

#pragma once
// The whole game started to its main menu (MenuFlow), for the screens the
// menu opens: a player past the tutorial at a level the test names, taps on
// the real screens through the pointer, the simulated phone's ads and store,
// the wallet as the counters show it, and days passing on the clock.
//
//   class SignInFlow : public MenuScreens {};
//   TEST_F(SignInFlow, ...) {
//     Launch(5);
//     auto& c = Open<SignInView>("SIGN_IN_VIEW_INIT", [&] { Tap(menu().btn_Sign); });
//     Tap(c.btnGet);
//   }

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/GameObject.h"
#include "tests/meta/menu/MenuFlow.h"

class MenuScreens : public ::testing::Test {
 protected:
  static constexpr double kDay = 86'400;  // seconds

  // Starts the game for a player past the tutorial with `level` unlocked; `store` adds to the store first.
  void Launch(int level, const std::function<void()>& store = {}) {
    flow.Launch([&] {
      MenuFlow::ReachLevel(level);
      if (store) store();
    });
  }

  MainViewComponent& menu() const { return flow.menu(); }
  engine::SimulatedNative& native() { return flow.game.native; }

  // Runs `cause` and waits for the screen's opening notification; its component.
  template <class View>
  typename View::ComponentType& Open(const std::string& init, const std::function<void()>& cause) {
    auto probe = flow.Probe({init});
    cause();
    EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count(init) > 0; })) << init << " never came";
    View* view = screens::testing::ScreenFixture::ViewOf<View>();
    EXPECT_NE(view, nullptr);
    return *view->component;
  }
  // Shows the screen as the game's code would and waits for its opening.
  template <class View>
  typename View::ComponentType& Open(const std::string& init, engine::Value body = {}) {
    return Open<View>(init, [&] { UIViewManager::Instance().ShowView<View>(init, std::move(body)); });
  }
  template <class View>
  typename View::ComponentType& Open(const std::string& init, std::vector<engine::Value> bodys) {
    return Open<View>(init, [&] { UIViewManager::Instance().ShowView<View>(init, std::move(bodys)); });
  }
  template <class View>
  static bool IsUp() {
    View* view = screens::testing::ScreenFixture::ViewOf<View>();
    return view && view->IsShow;
  }

  // A finger's tap on the widget, then a frame for what it started.
  template <class T>
  void Tap(const engine::Ref<T>& widget) {
    ASSERT_NE(widget, nullptr);
    MenuFlow::Tap(*widget);
    flow.game.Frame();
  }
  // Whether the widget shows on screen (its object and every one above it are active).
  template <class T>
  static bool Shown(const engine::Ref<T>& widget) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return widget->activeInHierarchy();
    } else {
      return widget->gameObject()->activeInHierarchy();
    }
  }

  // Runs until a video or a payment asked for now has been answered and what it pays has landed.
  void Settle(float seconds = 2) { flow.game.Run(seconds); }
  // Moves the device and game clocks on, as a day passing while the game runs.
  void Later(double seconds) { flow.game.clock().Advance(seconds); }

  static double Gold() { return GameGlobalData::gold; }
  static int Diamonds() { return GameGlobalData::diamond; }

  std::shared_ptr<screens::testing::ProbeMediator> Probe(std::vector<std::string> names) {
    return flow.Probe(std::move(names));
  }

  MenuFlow flow;
};

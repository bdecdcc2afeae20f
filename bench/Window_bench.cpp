// Frames drawn per second in a 540 x 960 window on the software renderer
// (Mesa's llvmpipe): each frame is the engine's whole frame, its drawing and
// the copy to the window. Target: at least 60 (release), for the main menu
// and for the busiest battle. Without an X display the window opens on SDL's
// offscreen driver.

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/skill/SkillView.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameSetup.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/SimulatedNative.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/window/Frontend.h"
#include "meta/levels/LevelManager.h"
#include "services/GamePrivacy.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game started to its main menu in a hidden window, in a data folder of its own.
class WindowedGame {
 public:
  // `store` runs against the fresh store before the start-up.
  template <class Store>
  WindowedGame(benchmark::State& state, Store store) : data_(std::filesystem::temp_directory_path() / "sandbag-window-bench") {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::DataFolder::SetOverride(data_);
    engine::Frontend::Settings settings;
    settings.hidden = true;
    frontend = engine::Frontend::Open(settings);
    if (!frontend) {
      state.SkipWithError("no window");
      return;
    }
    engine_ = std::make_unique<engine::Engine>();
    native_ = std::make_unique<engine::SimulatedNative>();
    frontend->Attach(*engine_);
    engine::KeyValueStore::Default().SetInt(GamePrivacy::saveStr, 1);
    store();
    RegisterGame();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    const bool up = RunUntil([] {
      const Loading* loading = GameGlobalData::LoadingManager.get();
      return GameGlobalData::IsLoadingFinish && loading && loading->isInit;
    });
    if (!up) state.SkipWithError("the start-up did not finish");
  }
  ~WindowedGame() {
    native_.reset();
    engine_.reset();
    frontend.reset();
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(data_);
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  bool open() const { return engine_ != nullptr; }
  // One frame as the window runs it: the engine's frame with its drawing, then the copy to the window.
  void Frame() {
    engine_->Frame(kFrame);
    frontend->Present();
  }
  template <class Done>
  bool RunUntil(Done done, int maxFrames = 60 * 60) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) Frame();
    return done();
  }
  void Report(benchmark::State& state) {
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws_per_frame"] =
        static_cast<double>(frontend->TakeDrawCount()) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }

  std::unique_ptr<engine::Frontend> frontend;

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::SimulatedNative> native_;
};

void BM_MainMenuFramesInAWindow(benchmark::State& state) {
  WindowedGame game(state, [] {});
  if (!game.open()) return;
  game.frontend->TakeDrawCount();  // from here on
  for (auto _ : state) game.Frame();
  game.Report(state);
}
BENCHMARK(BM_MainMenuFramesInAWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The last boss level (the most kinds of enemy, five alive at once), fought from its first cover with the finger
// down on the aiming pad, the crosshair steered onto the nearest enemy so the rifle fires; the player cannot die.
// The helicopter is called in at once, so its missiles fly among the riflemen's bullets and the grenades, under
// the HUD's hit-point bars, markers and hurt arrows.
class BusiestBattle {
 public:
  static constexpr int kLevel = 60;

  explicit BusiestBattle(WindowedGame& game) : game_(game) {}

  bool Start() {
    LevelManager::Instance().curSelectLv = kLevel;
    ApplicationFacade::Instance().SendNotification("GAME_START");
    PlayerManager& player = PlayerManager::Instance();
    if (!game_.RunUntil([&] {
          return player.playerEnity && player.playerEnity->CurPlayerState == PlayerState::HideIdle &&
                 !EnemyManager::Instance().GetEnemyEnities().empty();
        }))
      return false;
    game_.RunUntil([] { return false; }, 30);
    if (SkillView* offer = View<SkillView>(); offer && offer->IsShow) offer->component->btn_giveUp->onClick.Invoke();
    SkillManager::Instance().IsInviable = true;
    BattleViewComponent* hud = View<BattleView>()->component.get();
    finger_ = ScreenOf(*hud->img_subGun) + engine::Vector2(-300, -300);
    engine::Input::SimulatePointerDown(finger_);
    EnemyManager::Instance().BossWarning();
    // Until the helicopter is in and the riflemen are up to their cap.
    for (int frame = 0; frame < 20 * 60; ++frame) {
      Step();
      if (!EnemyManager::Instance().GetBossEnitys().empty() && frame > 10 * 60) break;
    }
    return !EnemyManager::Instance().GetBossEnitys().empty();
  }
  ~BusiestBattle() { engine::Input::SimulatePointerUp(finger_); }

  // One frame: the finger moves the crosshair a step toward the nearest enemy.
  void Step() {
    if (const EnemyEnity* target = Nearest()) {
      const engine::Camera* camera = CameraManager::Instance().MainCamera.get();
      const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform()->position() + engine::Vector3(0, 1.2f, 0));
      const engine::Vector3& cursor = PlayerManager::Instance().CursorScreenpoint;
      engine::Vector2 miss(screen.x - cursor.x, screen.y - cursor.y);
      if (miss.magnitude() > kMaxStep) miss = miss * (kMaxStep / miss.magnitude());
      finger_ += miss * kGain;
      engine::Input::SimulatePointerMove(finger_);
    }
    game_.Frame();
  }

 private:
  static constexpr float kGain = 0.35f;   // of the crosshair's miss, per frame
  static constexpr float kMaxStep = 120;  // pixels the finger moves at most a frame

  template <class T>
  static T* View() {
    auto mediator = ApplicationFacade::Instance().RetrieveMediator(T::MediatorType::NAME);
    UIView* const* view = mediator ? mediator->ViewComponent().template TryGet<UIView*>() : nullptr;
    return view ? static_cast<T*>(*view) : nullptr;
  }
  static engine::Vector2 ScreenOf(const engine::Component& widget) {
    const engine::Transform* t = widget.transform();
    return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(*t), t->position());
  }
  // The living enemy nearest the middle of the view.
  static const EnemyEnity* Nearest() {
    const engine::Camera* camera = CameraManager::Instance().MainCamera.get();
    const EnemyEnity* best = nullptr;
    float nearest = 1e9f;
    for (const auto* list : {&EnemyManager::Instance().GetEnemyEnities(), &EnemyManager::Instance().GetBossEnitys()}) {
      for (const auto& enemy : *list) {
        if (!enemy || enemy->IsDeath() || !enemy->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 view = camera->WorldToViewportPoint(enemy->transform()->position());
        const float off = engine::Vector2::Distance({view.x, view.y}, {0.5f, 0.5f});
        if (view.z > 0 && off < nearest) {
          nearest = off;
          best = enemy.get();
        }
      }
    }
    return best;
  }

  WindowedGame& game_;
  engine::Vector2 finger_;
};

void BM_BusiestBattleFramesInAWindow(benchmark::State& state) {
  WindowedGame game(state, [] {
    engine::KeyValueStore::Default().SetInt("GameLevelID", BusiestBattle::kLevel);
    engine::KeyValueStore::Default().SetInt(GuidanceManager::kIsFinishGuidanceKey, 1);
  });
  if (!game.open()) return;
  BusiestBattle battle(game);
  if (!battle.Start()) {
    state.SkipWithError("the battle did not reach its boss");
    return;
  }
  game.frontend->TakeDrawCount();  // from here on
  for (auto _ : state) battle.Step();
  game.Report(state);
  state.counters["enemies"] = static_cast<double>(EnemyManager::Instance().GetEnemyEnities().size());
}
BENCHMARK(BM_BusiestBattleFramesInAWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

#pragma once
// Battles on shipped levels, started by "GAME_START" and fought through the HUD's aiming pad: the level's
// scene, the player and its gun, the enemy templates and the tables are the shipped ones. The finger steers
// the crosshair onto an enemy with drags and stays down, so the rifle fires whenever it rests on one.
//
//   class MyBattle : public battle::testing::ShippedLevel {};
//   TEST_F(MyBattle, ...) { ASSERT_TRUE(StartBattle(3)); Fight(300); }

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyDefence.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/skill/SkillView.h"
#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/levels/LevelManager.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace battle::testing {

// A returning player past the tutorial (level 20 unlocked unless a test names another), unless a test starts
// as a new install.
class ShippedLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!IsNewInstall()) {
      engine::KeyValueStore::Default().SetInt("GameLevelID", UnlockedLevel());
      engine::KeyValueStore::Default().SetInt(GuidanceManager::kIsFinishGuidanceKey, 1);
    }
    ASSERT_TRUE(game.StartUp());
  }
  virtual bool IsNewInstall() const { return false; }
  virtual int UnlockedLevel() const { return 20; }

  // "GAME_START" on `level`; true once the enemies are in and the player holds its first cover.
  bool StartBattle(int level) {
    LevelManager::Instance().curSelectLv = level;
    return EnterBattle([] { ApplicationFacade::Instance().SendNotification("GAME_START"); });
  }
  // As StartBattle, with the battle started by `start` (a tap on the level map, say).
  bool EnterBattle(const std::function<void()>& start) {
    probe = Probe({"LOAD_ENEMY_FINISH", "GAME_SUCCESS", "GAME_FAIL", "GAME_RESULT", "BATTLE_VIEW_ENEMYCOUNT",
                   "CONTINUE_VIEW_INIT", "BATLLEGOLD_UPDATE_ANIM"});
    start();
    if (!game.RunUntil([&] { return probe->Count("LOAD_ENEMY_FINISH") > 0; }, 60 * 60)) return false;
    hud = screens::testing::ScreenFixture::ViewOf<BattleView>()->component.get();
    if (!game.RunUntil([&] { return player.playerEnity && player.playerEnity->CurPlayerState == PlayerState::HideIdle; },
                       60 * 60))
      return false;
    // The start-skill offer at the first cover is declined with its "give up" button.
    game.Run(0.5f);
    if (SkillView* offer = screens::testing::ScreenFixture::ViewOf<SkillView>(); offer && offer->IsShow) {
      offer->component->btn_giveUp->onClick.Invoke();
      game.Frame();
      if (offer->IsShow) return false;
    }
    return true;
  }

  static engine::Vector2 ScreenOf(const engine::Component* widget) {
    const engine::Transform* t = widget->transform();
    return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(*t),
                                                            t->position());
  }


  std::shared_ptr<screens::testing::ProbeMediator> Probe(std::vector<std::string> names) {
    auto made = std::make_shared<screens::testing::ProbeMediator>("ShippedProbe" + std::to_string(++probes_),
                                                                 std::move(names));
    ApplicationFacade::Instance().RegisterMediator(made);
    return made;
  }

  engine::Vector2 Pad() const { return ScreenOf(hud->img_subGun.get()) + engine::Vector2(-300, -300); }

  // The nearest living enemy in front of the camera, planned or the boss.
  EnemyEnity* Target() const {
    engine::Camera* camera = CameraManager::Instance().MainCamera.get();
    EnemyEnity* best = nullptr;
    float nearest = 1e9f;
    auto consider = [&](const std::vector<engine::Ref<EnemyEnity>>& list) {
      for (const auto& enemy : list) {
        if (!enemy || enemy->IsDeath() || !enemy->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 view = camera->WorldToViewportPoint(Aim(*enemy));
        if (view.z <= 0) continue;
        const float off = engine::Vector2::Distance({view.x, view.y}, {0.5f, 0.5f});
        if (off < nearest) {
          nearest = off;
          best = enemy.get();
        }
      }
    };
    consider(EnemyManager::Instance().GetEnemyEnities());
    consider(EnemyManager::Instance().GetBossEnitys());
    return best;
  }
  // The chest, or the head of a shield man, whose shield covers the rest of him.
  static engine::Vector3 Aim(const EnemyEnity& enemy) {
    if (!enemy.headBody) return enemy.transform()->position() + engine::Vector3(0, 1.2f, 0);
    const float below = dynamic_cast<const EnemyDefence*>(&enemy) ? 0.0f : 0.35f;
    return enemy.headBody->transform()->position() + engine::Vector3(0, -below, 0);
  }

  // One frame of the finger: it moves the crosshair toward `target`'s chest and stays down.
  void Steer(const EnemyEnity& target) {
    engine::Camera* camera = CameraManager::Instance().MainCamera.get();
    const engine::Vector3 screen = camera->WorldToScreenPoint(Aim(target));
    engine::Vector2 error(screen.x - player.CursorScreenpoint.x, screen.y - player.CursorScreenpoint.y);
    const float length = error.magnitude();
    if (length > kMaxStep) error = error * (kMaxStep / length);
    finger += error * kGain;
    engine::Input::SimulatePointerMove(finger);
    game.Frame();
  }

  // Fights until the battle is won, lost, `seconds` of game time have passed or, with `firstShotOnly`, the
  // player has fired once.
  void Fight(float seconds, bool firstShotOnly = false) {
    finger = Pad();
    engine::Input::SimulatePointerDown(finger);
    game.Frame();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (GameGlobalData::GameState == "GAME_SUCCESS" || probe->Count("GAME_FAIL") > 0) break;
      if (firstShotOnly && enemies.IsPlayerShoot()) break;
      if (EnemyEnity* target = Target()) {
        Steer(*target);
      } else {
        game.Frame();
      }
    }
    engine::Input::SimulatePointerUp(finger);
    game.Frame();
  }

  // Puts the finger down on the pad and raises the crosshair above everything, out of cover, where it stays.
  void AimAtTheSky() {
    finger = Pad();
    engine::Input::SimulatePointerDown(finger);
    game.Frame();
    RaiseTheAim();
  }
  // Drags the finger already down a long way up.
  void RaiseTheAim() {
    for (int i = 0; i < 40; ++i) {
      finger += engine::Vector2(0, 25);
      engine::Input::SimulatePointerMove(finger);
      game.Frame();
    }
  }

  static constexpr float kGain = 0.35f;    // of the crosshair's miss, per frame
  static constexpr float kMaxStep = 120;   // pixels the finger moves at most a frame

  game::testing::GameFixture game;
  PlayerManager& player = PlayerManager::Instance();
  EnemyManager& enemies = EnemyManager::Instance();
  std::shared_ptr<screens::testing::ProbeMediator> probe;
  BattleViewComponent* hud = nullptr;
  engine::Vector2 finger;
  int probes_ = 0;
};

}  // namespace battle::testing

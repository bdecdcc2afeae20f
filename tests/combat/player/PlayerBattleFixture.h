#pragma once
// The whole game over the built package (the shipped player, gun, effect and
// camera templates and tables) with a small battlefield built in the test: a
// start point at the origin facing +z, player cover points of the given sides
// in a row 4 m ahead (each behind a metre-high cover on "Obs"), and no enemy:
// the loading chain stops at "LOAD_PLAYER_FINISH" (an empty plan would win
// the battle at once).
// The battle HUD is opened (its registration takes the crosshair's screen
// point as the aiming point), the flow state is set to "GAME_START" and the
// player is built the way "LOAD_PLAYER" builds it. The player is then played
// through the HUD's pointer events, as a finger would.
//
//   ASSERT_TRUE(ReachCover());  // built, run to the first cover, in HideIdle
//   Press(Pad()); game.Run(0.5f); Lift();
//
// StartLevel plays a shipped level instead, enemies and all, from "GAME_START".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/hud/BattleView.h"
#include "meta/levels/LevelManager.h"
#include "meta/menu/MainView.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace combat::testing {

class PlayerBattle : public ::testing::Test {
 protected:
  static constexpr float kCoverRow = 4;  // metres ahead of the start point

  void SetUp() override { ASSERT_TRUE(game.StartUp()); }

  // The area, read as a loaded level scene's area is read.
  engine::GameObject* BuildArea(const std::vector<PlayerHideDirState>& sides = {PlayerHideDirState::Left,
                                                                               PlayerHideDirState::Right}) {
    engine::GameObject* area = engine::GameObject::Create("Area_Test");
    engine::GameObject::Create("PlayerStartPoint", area->transform())->AddComponent<PlayerStartPoint>();
    for (std::size_t i = 0; i < sides.size(); ++i) {
      engine::GameObject* point = engine::GameObject::Create("PlayerHidePoint" + std::to_string(i), area->transform());
      float x = (static_cast<float>(i) - static_cast<float>(sides.size() - 1) / 2) * 3;
      point->transform()->SetPosition({x, 0, kCoverRow});
      point->AddComponent<PlayerHidePoint>()->LeftOrRightId = sides[i];
      engine::GameObject* cover = engine::GameObject::Create("Cover" + std::to_string(i), area->transform());
      cover->SetLayer(engine::LayerMask::NameToLayer("Obs"));
      cover->transform()->SetPosition({x, 0.5f, kCoverRow + 0.7f});
      cover->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1, 0.4f});
    }
    SceneController::Instance().CurSceneData.SceneName = "Test";
    SceneController::Instance().CurSceneData.Init(*area);
    return area;
  }

  // A box on `layer` where the crosshair's ray is `distance` metres out.
  engine::GameObject* PlaceUnderCrosshair(const std::string& layer, float distance = 20, float size = 2) {
    engine::Camera* camera = CameraManager::Instance().MainCamera.get();
    engine::Ray ray = camera->ScreenPointToRay(player.CursorScreenpoint);
    engine::GameObject* target = engine::GameObject::Create("Target_" + layer);
    target->SetLayer(engine::LayerMask::NameToLayer(layer));
    target->transform()->SetPosition(ray.origin + ray.direction * distance);
    target->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
    return target;
  }

  // Built from the shipped templates, with the crosshair at the screen's centre.
  bool BuildPlayer(const std::vector<PlayerHideDirState>& sides = {PlayerHideDirState::Left,
                                                                  PlayerHideDirState::Right}) {
    probe = Probe({"LOAD_PLAYER_FINISH", "BATTLE_VIEW_PLAYERHP", "BATTLE_VIEW_BULLETCOUNT", "BATTLE_VIEW_MASK",
                   "BATTLE_VIEW_GETPLAYERHIDE", "GAME_FAIL", "GAME_RESULT", "BATTLE_VIEW_AIMCOLOR",
                   "BATTLE_VIEW_STOP_RELOADBULLET", "BATTLE_VIEW_CHANGEHIDETIP", "BATTLE_VIEW_ISSBIPERSHOOT",
                   "BATTLE_VIEW_SHOOTANIM", "BATTLE_VIEW_INVICIBLE", "BATTLE_VIEW_BROKENSCREEN", "TIP_VIEW_SHOW",
                   "BATTLE_VIEW_CHANGEGUN", "GAME_MAIN"});
    BuildArea(sides);
    ApplicationFacade::Instance().RemoveCommand("LOAD_PLAYER_FINISH");
    GameGlobalData::GameState = "GAME_START";
    GuidanceManager::Instance().isFinishGuidance = true;  // past the tutorial: the HUD shows every control
    if (!ShowHud()) return false;
    game.log.Clear();  // from here on the log is the construction's
    player.CreatePlayer();
    return game.RunUntil([&] { return probe->Count("LOAD_PLAYER_FINISH") > 0; });
  }

  // Built, and the first run to cover over. The log starts afresh: the battle's checks look at what
  // happens from here on (the construction has tests of its own).
  bool ReachCover(const std::vector<PlayerHideDirState>& sides = {PlayerHideDirState::Left,
                                                                 PlayerHideDirState::Right}) {
    bool reached = BuildPlayer(sides) && game.RunUntil([&] { return State() == PlayerState::HideIdle; });
    game.log.Clear();
    return reached;
  }

  // As "GAME_START" does: the menu goes, the HUD comes.
  bool ShowHud() {
    UIViewManager::Instance().HideView<MainView>();
    UIViewManager::Instance().ShowView<BattleView>("BATTLE_VIEW_INIT");
    if (!game.RunUntil([] { return screens::testing::ScreenFixture::ViewOf<BattleView>() != nullptr; })) return false;
    hud = screens::testing::ScreenFixture::ViewOf<BattleView>()->component.get();
    return hud != nullptr;
  }

  // ---- a finger on the HUD: each call queues the event and runs the frame that handles it
  // The screen point of a widget's centre.
  static engine::Vector2 ScreenOf(const engine::Component* widget) {
    const engine::Transform* t = widget->transform();
    return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(*t),
                                                            t->position());
  }
  // A spot of the aiming pad clear of every other widget: low on the left of the crosshair.
  engine::Vector2 Pad() const { return ScreenOf(hud->img_subGun.get()) + engine::Vector2(-300, -300); }
  void Press(engine::Vector2 at) {
    finger = at;
    engine::Input::SimulatePointerDown(at);
    game.Frame();
  }
  // Moves the finger by `by` pixels over `frames` frames.
  void DragBy(engine::Vector2 by, int frames = 10) {
    for (int i = 0; i < frames; ++i) {
      finger += by * (1.0f / static_cast<float>(frames));
      engine::Input::SimulatePointerMove(finger);
      game.Frame();
    }
  }
  void Lift() {
    engine::Input::SimulatePointerUp(finger);
    game.Frame();
  }
  void Tap(const engine::Component* widget) {
    Press(ScreenOf(widget));
    Lift();
  }

  // ---- a shipped level, started as the level map starts it
  // "GAME_START" of `level` with the levels up to `unlocked` open (past the tutorial, short of the
  // start skills' offer); true once the loading chain has closed the loading screen and the player
  // has reached the first cover.
  bool StartLevel(int level, int unlocked = 4) {
    probe = Probe({"LOAD_PLAYER_FINISH", "LOAD_ENEMY_FINISH", "CLEAR_LOADING", "GAME_FAIL", "GAME_RESULT",
                   "GAME_SUCCESS", "BATTLE_VIEW_ENEMYCOUNT", "BATTLE_VIEW_PLAYERHP", "BATTLE_VIEW_SHOOTANIM",
                   "BATTLE_VIEW_BULLETCOUNT", "CONTINUE_VIEW_INIT", "TIP_VIEW_SHOW", "GAME_MAIN", "MAIN_VIEW_INIT"});
    LevelManager::Instance().LV = unlocked;
    LevelManager::Instance().curSelectLv = level;
    ApplicationFacade::Instance().SendNotification("GAME_START");
    if (!game.RunUntil([&] { return probe->Count("LOAD_ENEMY_FINISH") > 0 && probe->Count("CLEAR_LOADING") > 0; }))
      return false;
    hud = screens::testing::ScreenFixture::ViewOf<BattleView>()->component.get();
    return RunUntilState(PlayerState::HideIdle, 900);
  }

  // Where a player would aim at the enemy: the middle of a hit collider the view sees (the chest
  // first), or its chest when its cover hides all of it.
  static engine::Vector3 AimPointOf(const EnemyEnity& enemy) {
    engine::Vector3 eye = CameraManager::Instance().MainCamera->transform()->position();
    static const int kSolid = engine::LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"});
    std::optional<engine::Vector3> chest;
    for (EnemyBody* body : enemy.GetComponentsInChildren<EnemyBody>()) {
      auto* collider = body->GetComponent<engine::Collider>();
      if (!collider || body->isDefence) continue;
      engine::Vector3 centre = collider->bounds().center;
      if (body->bodyType == BodyType::Middle && !body->isHead) chest = centre;
      engine::RaycastHit hit;
      engine::Vector3 to = centre - eye;
      if (engine::Physics::Raycast(eye, to, hit, to.magnitude() + 1, kSolid) && hit.collider() == collider &&
          (body->bodyType == BodyType::Middle || !chest))
        return centre;
    }
    return chest.value_or(enemy.transform()->position() + engine::Vector3(0, 1.2f, 0));
  }
  // Whether any hit collider of the enemy is in plain view.
  static bool InView(const EnemyEnity& enemy) {
    engine::Vector3 eye = CameraManager::Instance().MainCamera->transform()->position();
    static const int kSolid = engine::LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"});
    for (EnemyBody* body : enemy.GetComponentsInChildren<EnemyBody>()) {
      auto* collider = body->GetComponent<engine::Collider>();
      if (!collider || body->isDefence) continue;
      engine::RaycastHit hit;
      engine::Vector3 to = collider->bounds().center - eye;
      if (engine::Physics::Raycast(eye, to, hit, to.magnitude() + 1, kSolid) && hit.collider() == collider) return true;
    }
    return false;
  }
  // One frame of a finger that drags the view toward `target`; false when it is behind the view.
  bool SteerToward(const engine::Vector3& target) {
    engine::Vector3 screen = CameraManager::Instance().MainCamera->WorldToScreenPoint(target);
    if (screen.z <= 0) return false;
    engine::Vector2 off(screen.x - player.CursorScreenpoint.x, screen.y - player.CursorScreenpoint.y);
    engine::Vector2 step = off * 0.2f;
    if (step.magnitude() > 40) step = step.normalized() * 40;
    DragBy(step, 1);
    return true;
  }
  // The living enemy nearest the crosshair on screen, one in plain view before one behind cover; or none.
  EnemyEnity* NearestEnemy() const {
    EnemyEnity* best = nullptr;
    float bestDistance = 1e9f;
    for (const auto& enemy : EnemyManager::Instance().GetEnemyEnities()) {
      if (!enemy || enemy->IsDeath() || !enemy->gameObject()->activeInHierarchy()) continue;
      engine::Vector3 screen = CameraManager::Instance().MainCamera->WorldToScreenPoint(AimPointOf(*enemy));
      if (screen.z <= 0) continue;
      float d = engine::Vector2::Distance({screen.x, screen.y}, {player.CursorScreenpoint.x, player.CursorScreenpoint.y});
      if (!InView(*enemy)) d += 1e5f;
      if (d < bestDistance) {
        best = enemy.get();
        bestDistance = d;
      }
    }
    return best;
  }

  PlayerState State() const { return player.playerEnity ? player.playerEnity->CurPlayerState : PlayerState::None; }
  // Runs frames until the player is in `state`; false when it never was.
  bool RunUntilState(PlayerState state, int maxFrames = 600) {
    return game.RunUntil([&] { return State() == state; }, maxFrames);
  }

  std::shared_ptr<screens::testing::ProbeMediator> Probe(std::vector<std::string> names) {
    auto probe = std::make_shared<screens::testing::ProbeMediator>("Probe" + std::to_string(++probes_),
                                                                   std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe);
    return probe;
  }

  const GunConfigStruct& Gun(int id) const { return *player.playerData.FindGun(id); }

  // The errors logged so far, one a line, for a failing expectation's message.
  std::string Errors() const {
    std::string text;
    for (const engine::LogEntry& entry : game.log.Entries())
      if (entry.level == engine::LogLevel::Error) text += entry.message + "\n";
    return text;
  }

  game::testing::GameFixture game;
  PlayerManager& player = PlayerManager::Instance();
  std::shared_ptr<screens::testing::ProbeMediator> probe;
  BattleViewComponent* hud = nullptr;
  engine::Vector2 finger;

 private:
  int probes_ = 0;
};

}  // namespace combat::testing

#pragma once
// The whole game over the built package (the shipped player, gun, effect and
// camera templates and tables) with a small battlefield built in the test: a
// start point at the origin facing +z, player cover points of the given sides
// in a row 4 m ahead (each behind a metre-high cover on "Obs"), and no enemy.
// The battle's flow state is set to "GAME_START" and the player is built the
// way "LOAD_PLAYER" builds it.
//
//   PlayerBattle fixture: ASSERT_TRUE(ReachCover());  // built, run to the first cover, in HideIdle

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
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
    GameGlobalData::GameState = "GAME_START";
    player.CursorScreenpoint = {540, 960, 0};
    player.CreatePlayer();
    return game.RunUntil([&] { return probe->Count("LOAD_PLAYER_FINISH") > 0; });
  }

  // Built, and the first run to cover over.
  bool ReachCover(const std::vector<PlayerHideDirState>& sides = {PlayerHideDirState::Left,
                                                                 PlayerHideDirState::Right}) {
    return BuildPlayer(sides) && game.RunUntil([&] { return State() == PlayerState::HideIdle; });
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

 private:
  int probes_ = 0;
};

}  // namespace combat::testing

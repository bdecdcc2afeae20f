/*
 * Steps through two loading chains, each notification running one branch. The menu chain goes
 * camera, sprites, audio; the battle chain goes scene, player, enemies. A start step calls a
 * manager, and the matching finish notification moves the chain on, so the order rests on these
 * names. Both chains advance the same progress figure and lead to CLEAR_LOADING, which hides the
 * loading screen.
 */
#include "core/mvc/LoadCommand.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/StartupFailure.h"
#include "core/assets/AudioManager.h"
#include "core/assets/SpriteComponentManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "meta/missions/DailyMissionManager.h"

namespace {

void Send(const std::string& name) { ApplicationFacade::Instance().SendNotification(name); }

}  // namespace

void LoadCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {
  const std::string& name = notification->Name();
  // Menu chain: a step's share is added once its start returns.
  if (name == "LOAD_CAMERA") {
    CameraManager::Instance().Init();
    AddPercent(33);
  } else if (name == "LOAD_CAMERA_FINISH") {
    Send("LOAD_SPRITECOMPONENT");
  } else if (name == "LOAD_SPRITECOMPONENT") {
    SpriteComponentManager::Instance().Init();
    AddPercent(33);
  } else if (name == "LOAD_SPRITECOMPONENT_FINISH") {
    Send("LOAD_AUDIO");
  } else if (name == "LOAD_AUDIO") {
    AudioManager::Instance().Init(
        [](const std::vector<std::string>& missing) { StartupFailure::Report("the sound clips", missing); });
    AddPercent(34);
  } else if (name == "LOAD_AUDIO_FINISH") {
    GameGlobalData::IsLoadingFinish = true;
    // With InitAd still false the loading screen stays up here; IsLoadingFinish records that the
    // loading side is done.
    if (GameGlobalData::InitAd) Send("CLEAR_LOADING");
    DailyMissionManager::Instance().SetMissionCount(MissionType::Login);
    // Battle chain: a step's share is added before its start.
  } else if (name == "LOAD_SCENE") {
    if (GameGlobalData::LoadingManager != nullptr) {
      GameGlobalData::LoadingManager->ChangeScene(GameGlobalData::LoadGameSceneName);
    }
  } else if (name == "LOAD_SCENE_FINISH") {
    // The menu scene has no battle to build, and leaving here keeps the current level name
    // unchanged.
    if (GameGlobalData::LoadGameSceneName == "Main") return;
    AddPercent(33);
    // TearDownBattle unloads the scene by this name, so it is set before the battle is built in
    // it.
    GameGlobalData::CurGameSceneName = GameGlobalData::LoadGameSceneName;
    SceneController::Instance().LoadSceneFinish();
  } else if (name == "LOAD_PLAYER") {
    AddPercent(33);
    PlayerManager::Instance().CreatePlayer();
  } else if (name == "LOAD_PLAYER_FINISH") {
    Send("LOAD_ENEMY");
  } else if (name == "LOAD_ENEMY") {
    AddPercent(34);
    EnemyManager::Instance().CreateEnemy();
  } else if (name == "LOAD_ENEMY_FINISH") {
    Send("CLEAR_LOADING");
    AudioManager::Instance().PlaySound("battle_go");
  } else if (name == "CLEAR_LOADING") {
    if (Loading* loading = GameGlobalData::LoadingManager.get()) {
      loading->gameObject()->SetActive(false);
      loading->CloseFirstLoading();
    }
  } else if (name == "RESTART_LOADING") {
    // Skips the scene load and goes on from the loaded scene.
    Send("LOAD_SCENE_FINISH");
  }
}

// Shares add up on the loading screen: from 0, either chain reaches 33, 66, then 100 through its
// shares of 33, 33 and 34.
void LoadCommand::AddPercent(int share) {
  Loading* loading = GameGlobalData::LoadingManager.get();
  if (loading == nullptr) return;
  loading->curPercent += share;
  loading->SetLoadingPercentage(loading->curPercent);
}

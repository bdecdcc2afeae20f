/*
 * Drives the battle's life cycle from flow notifications. Execute records the name and picks a
 * handler; handlers switch screens and call the managers, and some send a further notification,
 * which is handled in full before the sender goes on. A battle begins in Start, may be paused and
 * continued, and ends in Result, which closes the battle screens and saves. The battle's objects
 * stay until Main or a restart calls TearDownBattle. GameGlobalData carries the state between
 * commands, chiefly IsPass, ContinueCount and the current scene name.
 */
#include "core/mvc/GameCommand.h"

#include "combat/battle/SkillManager.h"
#include "combat/battle/TimerBattleManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/BulletHoleManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/PointManager.h"
#include "combat/scene/SceneController.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "combat_screens/pause/PauseView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/skill/SkillView.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"
#include "core/app/Loading.h"
#include "core/app/TimeRefreshTask.h"
#include "core/assets/AudioManager.h"
#include "core/data/CountryConfig.h"
#include "core/data/LevelConfigManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Scene.h"
#include "meta/airdrop/AirDropMananger.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/menu/MainView.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/popups/NoticeManager.h"
#include "meta/popups/PopManager.h"
#include "meta/wallet/CostManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AdManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/AnalyzeManager.h"
#include "services/InterstitialAdSManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SdkUtils.h"

namespace {

constexpr int kAppStoreReviewLevel = 8;

UIViewManager& Views() { return UIViewManager::Instance(); }
void Send(const std::string& name) { ApplicationFacade::Instance().SendNotification(name); }
void Send(const std::string& name, engine::Value body) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

bool IsSceneLoaded(const std::string& nameOrPath) {
  return engine::SceneManager::GetSceneByPath(nameOrPath).IsValid() ||
         engine::SceneManager::GetSceneByName(nameOrPath).IsValid();
}

}  // namespace

void GameCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {
  const std::string& name = notification->Name();
  // A late "GAME_FAIL" (the player's death delay outliving its battle) must not pause the menus or kill a new player.
  if (name == "GAME_FAIL" && !GameGlobalData::IsBattleRunning()) return;
  // A handler that sends on overwrites this: GAME_SUCCESS ends as GAME_RESULT, GAME_RETURN as
  // GAME_MAIN and GAME_REFRASH as GAME_START. An ignored GAME_FAIL leaves the earlier state in
  // place.
  GameGlobalData::GameState = name;
  if (name == "GAME_SIGNIN") {
    SignIn();
  } else if (name == "GAME_START") {
    Start();
  } else if (name == "GAME_PAUSE") {
    PauseBattle();
  } else if (name == "GAME_CONTINUE") {
    Continue(notification->Body());
  } else if (name == "GAME_FAIL") {
    Fail();
  } else if (name == "GAME_SUCCESS") {
    Success();
  } else if (name == "GAME_RESULT") {
    Result(notification->Body());
  } else if (name == "GAME_RETURN") {
    FinishBattle();
    Send("GAME_MAIN");
  } else if (name == "GAME_MAIN") {
    Main();
  } else if (name == "GAME_REFRASH") {
    // A restart clears the old battle, including its spent continue, before the new one starts
    // loading; the menu is not shown in between.
    TearDownBattle();
    Send("GAME_START");
  }
}

void GameCommand::SignIn() {
  TimeRefreshTask::Instance().DoRefresh();
  Views().ShowView<MainView>("MAIN_VIEW_INIT");
  PopManager::Instance().CheckAndAddPopObjLogin();
  NoticeManager::Instance().Init();
  CheckBanner();
}

void GameCommand::Start() {
  CheckBanner();
  // Left over from the last battle, a true here would turn a loss into a win in Result and block
  // the revive in Continue.
  GameGlobalData::IsPass = false;
  // A won battle leaves the player's machines paused and a lost one the enemies': every battle starts with both running.
  if (GameManager::PlayerFsmMgr()) GameManager::PlayerFsmMgr()->OnResume();
  if (GameManager::EnemyFsmMgr()) GameManager::EnemyFsmMgr()->OnResume();
  Views().HideView<MainView>();
  Views().ShowView<BattleView>("BATTLE_VIEW_INIT");
  // The enemy configuration is set before the scene load begins, since the loading chain that
  // follows creates the enemies.
  LevelEnemyConfigManager::Instance().Init(LevelConfigManager::Instance().GetLvEnemyConfig());
  SceneController::Instance().LoadScene();
  AirDropMananger::Instance().PauseTimer();
  AudioManager::Instance().PauseBGM();
  AnalyzeBaseData::Instance().StartBattle(EnemyManager::Instance().GetWaveCount(), 0);
  AnalyzeManager::Instance().StartLevel();
}

void GameCommand::Continue(const engine::Value& body) {
  ResumeBattle();
  if (body.AsString() == "revive" && !GameGlobalData::IsPass) {
    PlayerManager::Instance().Revive();
    DailyMissionManager::Instance().SetMissionCount(MissionType::Revive);
  }
}

void GameCommand::Fail() {
  Views().HideView<PauseView>();
  Views().HideView<SkillView>();
  PauseBattle();
  // One offer per battle: the first failure finds 0, makes it 1 and shows the screen; the second
  // finds 1 and goes to Death. TearDownBattle sets it back to 0.
  if (EnemyManager::Instance().CanShowContinue() && GameGlobalData::ContinueCount < 1) {
    GameGlobalData::ContinueCount += 1;
    Views().ShowView<ContinueView>("CONTINUE_VIEW_INIT", 1.0f, engine::Value());
  } else {
    PlayerManager::Instance().Death();
  }
}

void GameCommand::Success() {
  // Set before GAME_RESULT is sent, because Result reads it for the result screen and to skip the
  // loss report: the win is reported right here.
  GameGlobalData::IsPass = true;
  AnalyzeManager::Instance().EndLevel(true);
  DailyMissionManager::Instance().SetMissionCount(MissionType::Pass);
  LevelManager::Instance().AddFailTimes(true);
  LevelManager::Instance().SetLV();
  StorageDiamondManager::Instance().RandomDiamond();
  Send("GAME_RESULT", engine::Value("success"));
  // SetLV has already run, and so has the whole result step, save included, so the prompt comes
  // last. Only a win that leaves the level at exactly 8 asks; 7 or 9 does not.
  if (LevelManager::Instance().GetLv() == kAppStoreReviewLevel) SdkUtils::Instance().GoToAppStoreReview();
}

void GameCommand::Result(const engine::Value& body) {
  // The remote setting picks where the interstitial check runs: 1 here, 2 on the return to the
  // menu, any other value in neither.
  if (RemoteConfigManager::Instance().GetAdsIntShowPath() == 1) InterstitialAdSManager::Instance().CheckAndShowBattle();
  Views().ShowView<ResultView>("RESULT_VIEW_INIT", engine::Value(GameGlobalData::IsPass));
  Loading::ResetAbientMode();
  // The body decides only what is frozen: "fail" stops enemies and timers, anything else the
  // player's machines. Whether a loss is reported depends on IsPass.
  if (body.AsString() == "fail") {
    PauseBattle();
  } else if (GameManager::PlayerFsmMgr()) {
    GameManager::PlayerFsmMgr()->Pause();
  }
  FinishBattle();
  // The loss report reads the battle's figures, so it is built before they are cleared.
  if (!GameGlobalData::IsPass) {
    AnalyzeManager::Instance().EndLevel(false);
    LevelManager::Instance().AddFailTimes(false);
  }
  AnalyzeBaseData::Instance().EndBattle(GameGlobalData::IsPass);
  // Committed now, not only when the game goes to the background: a crash from here on keeps the battle's result.
  GameManager::SaveGame();
}

void GameCommand::Main() {
  TearDownBattle();
  // The menu opens the tutorial overlay again for its own step; a shown screen would not hear it.
  Views().HideView<GuidanceView>();
  AudioManager& audio = AudioManager::Instance();
  // Must come before PlayBgm, or it would silence the menu music as well.
  audio.StopAllSound();
  PlayerManager::Instance().ResetTryUseWeapon();
  audio.PlayBgm("bgm_main1");
  Views().ShowView<MainView>("MAIN_VIEW_INIT");
  if (RemoteConfigManager::Instance().GetAdsIntShowPath() == 2) InterstitialAdSManager::Instance().CheckAndShowBattle();
  CountryConfig::Instance().SetShowInAppBuy(RemoteConfigManager::Instance().GetShopSetting());
  CountryConfig::Instance().isClose = RemoteConfigManager::Instance().GetSoundAndBlood();
  DailyMissionManager::Instance().SetMissionCount(MissionType::Login);
  LevelManager::Instance().isChallengeNewLv = false;
  SkillManager::Instance().ResetSkillState();
  CostManager::Instance().ResetBattleGold();
  TimerBattleManager::Instance().CancelAllTimer();
  CheckBanner();
  WeaponShopManager::Instance().PassLevelUnlockWeapon();
}

// Stops enemies and timers but not the player's machines; ResumeBattle undoes these same three
// steps.
void GameCommand::PauseBattle() {
  if (GameManager::EnemyFsmMgr()) GameManager::EnemyFsmMgr()->Pause();
  EnemyManager::Instance().PauseGame();
  TimerBattleManager::Instance().PauseAllTimer();
}

void GameCommand::ResumeBattle() {
  if (GameManager::EnemyFsmMgr()) GameManager::EnemyFsmMgr()->OnResume();
  EnemyManager::Instance().ResumeGame();
  TimerBattleManager::Instance().ResumeAllTimer();
}

void GameCommand::FinishBattle() {
  Views().HideView<BattleView>();
  Views().HideView<PauseView>();
  Views().HideView<SkillView>();
  EnemyManager::Instance().objId = 1;
  PopManager::Instance().CheckAndAddPopObjBattle();
}

void GameCommand::TearDownBattle() {
  BulletHoleManager::Instance().RecyclyBulletHole();
  // Both groups of machines shut down before the players and enemies are destroyed, so no state
  // keeps running on an object that is gone.
  if (GameManager::EnemyFsmMgr()) GameManager::EnemyFsmMgr()->Shutdown();
  if (GameManager::PlayerFsmMgr()) GameManager::PlayerFsmMgr()->Shutdown();
  ShowHpManager::Instance().ResetAll();
  PointManager::Instance().ResetAll();
  PlayerManager::Instance().DestroyAll();
  EnemyManager::Instance().DestroyAll();
  CameraManager::Instance().CameraReset();
  GameGlobalData::ContinueCount = 0;
  // From the menu no level scene is loaded (the debug screen's refresh): nothing to unload.
  const std::string& level = GameGlobalData::CurGameSceneName;
  // Unloads only a level that is really loaded: after an aborted load the name may still be that
  // of an earlier level, since LoadCommand sets it only when a scene has finished loading.
  if (GameGlobalData::LoadingManager != nullptr && level != "Main" && IsSceneLoaded(level)) {
    GameGlobalData::LoadingManager->EndUnLoadScence(level);
  }
}

void GameCommand::CheckBanner() {
  if (!LevelOpenFuncManager::Instance().IsOpenBanner() || GameGlobalData::IsHasShowBanner) return;
  // Set at once, so later calls from sign-in, start and menu return early, whatever becomes of the
  // request.
  GameGlobalData::IsHasShowBanner = true;
  MerrowGames::AdManager::Instance().ShowBanner("", "");
}

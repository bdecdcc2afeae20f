/*
 * Brings the run's managers up in one fixed sequence when the component wakes, sends the sign-in
 * notification from Start, then steps two state machine managers each frame and saves on pause or
 * quit. Both state machine managers are static members, so their accessors return null until Awake
 * has built them. The analytics flags are set early in Awake and launches are counted at its end,
 * so the launch events are built with those flags in place.
 */
#include "core/app/GameManager.h"

#include "combat/effects/EffectManager.h"
#include "combat/scene/BulletHoleManager.h"
#include "combat/scene/SceneController.h"
#include "combat_screens/hurt/HurtTipManager.h"
#include "combat_screens/rewards/FloatItemMgr.h"
#include "core/app/DateUtil.h"
#include "core/app/GameGlobalData.h"
#include "core/app/TimeManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageManager.h"
#include "core/data/LevelConfigManager.h"
#include "core/framework/GameUtils.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Fields.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Application.h"
#include "meta/wallet/CostManager.h"
#include "services/AnalyzeManager.h"
#include "services/AnalyzeSdk.h"
#include "services/SDKManager.h"
#include "services/SdkUtils.h"

using MerrowGames::Framework::Fsm::FsmManager;

void GameManager::Reflect(engine::Fields& fields) { fields("withOutSDK", withOutSDK); }

void GameManager::Awake() {
  // The interface camera and canvas are children of this object, so they outlive scene loads with
  // it.
  engine::Object::DontDestroyOnLoad(gameObject());
  _sdkMgr = std::make_unique<SDKManager>();
  engine::Application::targetFrameRate = 60;
  engine::Application::multiTouchEnabled = false;
  MerrowGames::LanguageManager::Instance().Init();
  InitAnalytics(withOutSDK);
  GameDataManager& progress = GameDataManager::Instance();
  progress.InitData();
  ConnectAudio();
  CostManager::Instance().Init();
  UIViewManager::Instance().UIViewInit();
  LevelConfigManager::Instance().Init();
  // Assigning to these statics destroys a manager left by an earlier Awake, so a pointer taken
  // from EnemyFsmMgr or PlayerFsmMgr must not be kept across one.
  _enemyFsmManager = std::make_unique<FsmManager>();
  _playerFsmManager = std::make_unique<FsmManager>();
  FloatItemMgr::Instance().Init();
  SceneController::Instance().Init();
  progress.LoadManager(PersistedManagers::kStrength);
  progress.LoadManager(PersistedManagers::kChapter);
  progress.LoadManager(PersistedManagers::kGetDiamonds);
  progress.LoadManager(PersistedManagers::kWeaponShop);
  HurtTipManager::Instance().Init();
  progress.LoadManager(PersistedManagers::kGuidance);
  progress.LoadManager(PersistedManagers::kSkill);
  BulletHoleManager::Instance().Init();
  EffectManager::Instance().Init();
  CountLaunch();
}

void GameManager::Start() { ApplicationFacade::Instance().SendNotification("GAME_SIGNIN"); }

void GameManager::Update() {
  const float seconds = engine::Time::deltaTime;
  const float realSeconds = engine::Time::unscaledDeltaTime;
  // Both the scaled and the unscaled frame time are passed on, since the two differ whenever the
  // time scale is not 1.
  if (_enemyFsmManager) _enemyFsmManager->Update(seconds, realSeconds);
  if (_playerFsmManager) _playerFsmManager->Update(seconds, realSeconds);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) SaveGame();
}

void GameManager::OnApplicationQuit() { SaveGame(); }

void GameManager::SaveGame() { GameDataManager::Instance().SaveData(); }

void GameManager::ConnectAudio() {
  // The switches are functions rather than values, so a sound or music setting changed later is
  // read at the moment it is asked for.
  AudioManager::Instance().BindSwitches({[] { return GameGlobalData::isSound; }, [] { return GameGlobalData::isMusic; }});
  GameExtensions::SetButtonSoundPlayer(
      [](const std::string& clip) { return AudioManager::Instance().PlaySpeciSoundFinishPlay(clip); });
}

void GameManager::InitAnalytics(bool withOutSDK) {
  const SdkUtils& sdk = SdkUtils::Instance();
  AnalyzeSdk::IsTestUm = sdk.GetUmTest();
  // withOutSDK only clears the debug flag; the test flag and the Init call are the same either
  // way.
  AnalyzeSdk::IsDebugUm = withOutSDK ? false : sdk.GetUmDebug();
  AnalyzeSdk::Instance().Init();
}

void GameManager::CountLaunch() {
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  // Both keys are committed as soon as they change: a run killed before its first pause must not
  // register the player again or count the day twice.
  if (prefs.GetFirstLogin()) {
    prefs.SetFirstLogin(false);
    engine::KeyValueStore::Default().Save();
    AnalyzeManager::Instance().Register();
  }
  const double now = TimeManager::Instance().GetSystemTime();
  const double stored = prefs.GetLoginTime();
  // A stored time within 0.01 of zero counts as no earlier launch: 0 skips the day comparison and
  // goes on to count today, while a time from earlier the same day returns here.
  if (std::abs(stored) >= 0.01 &&
      DateUtil::Instance().IsSameDay(GameUtils::SecondToDateTime(now), GameUtils::SecondToDateTime(stored))) {
    return;
  }
  prefs.SetLoginTime();
  engine::KeyValueStore::Default().Save();
  AnalyzeManager::Instance().Dau();
}

#include "core/data/GameDataManager.h"

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/PlayerBattleOptManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "core/app/GameGlobalData.h"
#include "core/app/TimeRefreshTask.h"
#include "core/data/GamePrefsHelper.h"
#include "engine/io/KeyValueStore.h"
#include "meta/airdrop/AirDropMananger.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/freediamonds/GetDiamondsManager.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/levels/ChapterManager.h"
#include "meta/levels/LevelManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/rating/GradeManager.h"
#include "meta/signin/SignInManager.h"
#include "meta/upgrades/AttributeManager.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/InAppPayManager.h"
#include "services/InterstitialAdSManager.h"

void GameDataManager::InitData() {
  _steps.Load("GameGlobalData", [] {
    const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
    GameGlobalData::gold = prefs.GetGold();
    GameGlobalData::diamond = prefs.GetDiamond();
    GameGlobalData::isSound = prefs.GetSound();
    GameGlobalData::IsShake = prefs.GetShake();
    GameGlobalData::isMusic = prefs.GetMusic();
  });
  _steps.Load("AnalyzeBaseData", [] { AnalyzeBaseData::Instance().Init(); });
  _steps.Load("LevelManager", [] { LevelManager::Instance().InitDB(); });
  _steps.Load("StorageDiamondManager", [] { StorageDiamondManager::Instance().InitToTalDiamond(); });
  _steps.Load("GoldPoolManager", [] { GoldPoolManager::Instance().Init(); });
  _steps.Load("PlayerManager", [] { PlayerManager::Instance().InitData(); });
  _steps.Load("EnemyManager", [] { EnemyManager::Instance().Init(); });
  _steps.Load("AttributeManager", [] { AttributeManager::Instance().Init(); });
  _steps.Load("DailyMissionManager", [] { DailyMissionManager::Instance().Init(); });
  _steps.Load("ShopDiamondManager", [] { ShopDiamondManager::Instance().InitDB(); });
  _steps.Load("TimeRefreshTask", [] { TimeRefreshTask::Instance().Init(); });
  _steps.Load("WeaponUseManager", [] { WeaponUseManager::Instance().Init(); });
  _steps.Load("AirDropMananger", [] { AirDropMananger::Instance().Init(); });
  _steps.Load("InterstitialAdSManager", [] {
    InterstitialAdSManager::Instance().InitConfig();
    InterstitialAdSManager::Instance().InitTimestamp();
  });
  _steps.Load("GradeManager", [] { GradeManager::Instance().Init(); });
  _steps.Load("PlayerBattleOptManager", [] { PlayerBattleOptManager::Instance().Init(); });
  _steps.Load("OnlineBoxManager", [] { OnlineBoxManager::Instance().Init(); });
  _steps.Load("SignInManager", [] { SignInManager::Instance().Init(); });
  _steps.Load("InAppPayManager", [] { InAppPayManager::Instance().Init(); });
}

bool GameDataManager::SaveData() {
  _steps.Save("GameGlobalData", [] {
    GamePrefsHelper& prefs = GamePrefsHelper::Instance();
    prefs.SetGold(GameGlobalData::gold);
    prefs.SetDiamond(GameGlobalData::diamond);
    prefs.SetShake(GameGlobalData::IsShake);
    prefs.SetSound(GameGlobalData::isSound);
    prefs.SetMusic(GameGlobalData::isMusic);
  });
  _steps.Save("AnalyzeBaseData", [] { AnalyzeBaseData::Instance().SaveDB(); });
  _steps.Save("LevelManager", [] { LevelManager::Instance().SaveDB(); });
  _steps.Save("StorageDiamondManager", [] { StorageDiamondManager::Instance().SetTotalDiamond(); });
  _steps.Save("GoldPoolManager", [] { GoldPoolManager::Instance().SaveDB(); });
  _steps.Save("PlayerManager", [] { PlayerManager::Instance().SaveData(); });
  _steps.Save("StrengthManager", [] { StrengthManager::Instance().Save(); });
  _steps.Save("ChapterManager", [] { ChapterManager::Instance().Save(); });
  _steps.Save("AttributeManager", [] { AttributeManager::Instance().SaveDB(); });
  _steps.Save("TimeRefreshTask", [] { TimeRefreshTask::Instance().SaveDB(); });
  _steps.Save("WeaponUseManager", [] { WeaponUseManager::Instance().SaveDB(); });
  _steps.Save("GetDiamondsManager", [] { GetDiamondsManager::Instance().Save(); });
  _steps.Save("AirDropMananger", [] { AirDropMananger::Instance().SaveDB(); });
  _steps.Save("WeaponShopManager", [] { WeaponShopManager::Instance().Save(); });
  _steps.Save("CameraManager", [] { CameraManager::Instance().Save(); });
  _steps.Save("DailyMissionManager", [] { DailyMissionManager::Instance().SaveDB(); });
  _steps.Save("GradeManager", [] { GradeManager::Instance().SaveDB(); });
  _steps.Save("GuidanceManager", [] { GuidanceManager::Instance().Save(); });
  _steps.Save("PlayerBattleOptManager", [] { PlayerBattleOptManager::Instance().SaveDB(); });
  _steps.Save("SkillManager", [] { SkillManager::Instance().SaveDB(); });
  _steps.Save("OnlineBoxManager", [] { OnlineBoxManager::Instance().SaveDB(); });
  _steps.Save("SignInManager", [] { SignInManager::Instance().Save(); });
  _steps.Save("InAppPayManager", [] { InAppPayManager::Instance().Save(); });
  _steps.Save("ShopDiamondManager", [] { ShopDiamondManager::Instance().SaveDB(); });
  return engine::KeyValueStore::Default().Save();
}

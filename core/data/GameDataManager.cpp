/*
 * Runs the loads and saves of the persisted managers from constant rows of function pointers. Run
 * makes a step from a singleton's method, and small local functions serve where one method is not
 * enough. InitData walks kLoadOrder; SaveData walks kSaveOrder and then commits the store. Both
 * hand the steps to _steps under the row's name. The rows in PersistedManagers are saved here but
 * not loaded by InitData, so their loads have to come through LoadManager.
 */
#include "core/data/GameDataManager.h"

#include <array>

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

namespace {

// Takes the class out of a member pointer's type: void (LevelManager::*)() gives LevelManager, on
// whose Instance() Run then calls the method. This general form has no body, so a method that
// takes arguments, returns a value or is const does not compile as a step.
template <class Method>
struct OwnerOf;
template <class T>
struct OwnerOf<void (T::*)()> {
  using type = T;
};

// A step of a singleton manager: Instance().method().
template <auto method>
void Run() {
  (OwnerOf<decltype(method)>::type::Instance().*method)();
}

// Fills the globals that hold the wallet and the flags. kWallet stands first in kLoadOrder, so
// this runs before the other loads of InitData.
void LoadWallet() {
  const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  GameGlobalData::gold = prefs.GetGold();
  GameGlobalData::diamond = prefs.GetDiamond();
  GameGlobalData::isSound = prefs.GetSound();
  GameGlobalData::IsShake = prefs.GetShake();
  GameGlobalData::isMusic = prefs.GetMusic();
}

// Vibration is written before sound, unlike the load order.
void SaveWallet() {
  // Covers the same five values as LoadWallet. A value added there needs its line here too, or its
  // changes are not written by SaveData.
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetGold(GameGlobalData::gold);
  prefs.SetDiamond(GameGlobalData::diamond);
  prefs.SetShake(GameGlobalData::IsShake);
  prefs.SetSound(GameGlobalData::isSound);
  prefs.SetMusic(GameGlobalData::isMusic);
}

// Joins two calls because a row has room for a single load step.
void LoadInterstitials() {
  InterstitialAdSManager::Instance().InitConfig();
  InterstitialAdSManager::Instance().InitTimestamp();
}

// Every persisted manager, once.
constexpr PersistedManager kWallet{"GameGlobalData", LoadWallet, SaveWallet};
constexpr PersistedManager kAnalyzeBaseData{"AnalyzeBaseData", Run<&AnalyzeBaseData::Init>,
                                            Run<&AnalyzeBaseData::SaveDB>};
constexpr PersistedManager kLevel{"LevelManager", Run<&LevelManager::InitDB>, Run<&LevelManager::SaveDB>};
constexpr PersistedManager kStorageDiamond{"StorageDiamondManager", Run<&StorageDiamondManager::InitToTalDiamond>,
                                           Run<&StorageDiamondManager::SetTotalDiamond>};
constexpr PersistedManager kGoldPool{"GoldPoolManager", Run<&GoldPoolManager::Init>, Run<&GoldPoolManager::SaveDB>};
constexpr PersistedManager kPlayer{"PlayerManager", Run<&PlayerManager::InitData>, Run<&PlayerManager::SaveData>};
constexpr PersistedManager kEnemy{"EnemyManager", Run<&EnemyManager::Init>, nullptr};  // nothing stored
constexpr PersistedManager kAttribute{"AttributeManager", Run<&AttributeManager::Init>, Run<&AttributeManager::SaveDB>};
constexpr PersistedManager kDailyMission{"DailyMissionManager", Run<&DailyMissionManager::Init>,
                                         Run<&DailyMissionManager::SaveDB>};
constexpr PersistedManager kShopDiamond{"ShopDiamondManager", Run<&ShopDiamondManager::InitDB>,
                                        Run<&ShopDiamondManager::SaveDB>};
constexpr PersistedManager kTimeRefresh{"TimeRefreshTask", Run<&TimeRefreshTask::Init>, Run<&TimeRefreshTask::SaveDB>};
constexpr PersistedManager kWeaponUse{"WeaponUseManager", Run<&WeaponUseManager::Init>, Run<&WeaponUseManager::SaveDB>};
constexpr PersistedManager kAirDrop{"AirDropMananger", Run<&AirDropMananger::Init>, Run<&AirDropMananger::SaveDB>};
// Its intervals come from the remote settings and its time stamp is not saved here.
constexpr PersistedManager kInterstitials{"InterstitialAdSManager", LoadInterstitials, nullptr};
constexpr PersistedManager kGrade{"GradeManager", Run<&GradeManager::Init>, Run<&GradeManager::SaveDB>};
constexpr PersistedManager kPlayerBattleOpt{"PlayerBattleOptManager", Run<&PlayerBattleOptManager::Init>,
                                            Run<&PlayerBattleOptManager::SaveDB>};
constexpr PersistedManager kOnlineBox{"OnlineBoxManager", Run<&OnlineBoxManager::Init>, Run<&OnlineBoxManager::SaveDB>};
constexpr PersistedManager kSignIn{"SignInManager", Run<&SignInManager::Init>, Run<&SignInManager::Save>};
constexpr PersistedManager kInAppPay{"InAppPayManager", Run<&InAppPayManager::Init>, Run<&InAppPayManager::Save>};
// Loads its sensitivities at its own initialisation and when the camera rig arrives.
constexpr PersistedManager kCamera{"CameraManager", nullptr, Run<&CameraManager::Save>};

// The 19 rows InitData walks, each with a load step. kCamera is absent because its load is null.
// The array takes its length from the list, so adding a row needs no count changed.
constexpr std::array kLoadOrder{&kWallet,      &kAnalyzeBaseData, &kLevel,         &kStorageDiamond, &kGoldPool,
                                &kPlayer,      &kEnemy,           &kAttribute,     &kDailyMission,   &kShopDiamond,
                                &kTimeRefresh, &kWeaponUse,       &kAirDrop,       &kInterstitials,  &kGrade,
                                &kPlayerBattleOpt, &kOnlineBox,   &kSignIn,        &kInAppPay};

}  // namespace

namespace PersistedManagers {
// These rows have to be visible to other sources, which pass them to LoadManager. A
// namespace-scope constexpr is normally private to its source file; the extern declaration in the
// header gives these external linkage, so that header must stay included above.
constexpr PersistedManager kStrength{"StrengthManager", Run<&StrengthManager::Init>, Run<&StrengthManager::Save>};
constexpr PersistedManager kChapter{"ChapterManager", Run<&ChapterManager::Init>, Run<&ChapterManager::Save>};
constexpr PersistedManager kGetDiamonds{"GetDiamondsManager", Run<&GetDiamondsManager::Init>,
                                        Run<&GetDiamondsManager::Save>};
constexpr PersistedManager kWeaponShop{"WeaponShopManager", Run<&WeaponShopManager::Init>,
                                       Run<&WeaponShopManager::Save>};
constexpr PersistedManager kGuidance{"GuidanceManager", Run<&GuidanceManager::Init>, Run<&GuidanceManager::Save>};
constexpr PersistedManager kSkill{"SkillManager", Run<&SkillManager::Init>, Run<&SkillManager::SaveDB>};
}  // namespace PersistedManagers

namespace {

using namespace PersistedManagers;

// The 24 rows SaveData walks: those of kLoadOrder without kEnemy and kInterstitials, whose save is
// null, plus kCamera and the six of PersistedManagers. A manager left out here is loaded but not
// written by SaveData. The order is not that of loading: kShopDiamond loads tenth and saves last.
constexpr std::array kSaveOrder{&kWallet,      &kAnalyzeBaseData, &kLevel,      &kStorageDiamond, &kGoldPool,
                                &kPlayer,      &kStrength,        &kChapter,    &kAttribute,      &kTimeRefresh,
                                &kWeaponUse,   &kGetDiamonds,     &kAirDrop,    &kWeaponShop,     &kCamera,
                                &kDailyMission, &kGrade,          &kGuidance,   &kPlayerBattleOpt, &kSkill,
                                &kOnlineBox,   &kSignIn,          &kInAppPay,   &kShopDiamond};

}  // namespace

void GameDataManager::InitData() {
  for (const PersistedManager* manager : kLoadOrder) LoadManager(*manager);
}

// Gives _steps the load under the same name that SaveData later uses for the save, which ties the
// two together.
bool GameDataManager::LoadManager(const PersistedManager& manager) { return _steps.Load(manager.name, manager.load); }

bool GameDataManager::SaveData() {
  for (const PersistedManager* manager : kSaveOrder) _steps.Save(manager->name, manager->save);
  // Comes after the loop so that one commit covers what the steps wrote. The result is that of the
  // commit alone; how a single step went does not reach the caller.
  return engine::KeyValueStore::Default().Save();
}

/*
 * Decides whether the player may claim today and records the claim as a day count plus a time.
 * IsSignIn is the gate for both kinds of claim, and it also changes state: it restarts a finished
 * cycle, so code that needs the day count must call it first. Signin pays the diamond days and
 * SpecialSignIn the gun; both store the day and the time, which closes the gate until the next
 * day.
 */
#include "meta/signin/SignInManager.h"

#include <cmath>
#include <string>

#include "combat/player/PlayerManager.h"
#include "core/app/DateUtil.h"
#include "core/app/TimeManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/PrefsText.h"
#include "core/data/StoredState.h"
#include "core/data/TableLookups.h"
#include "core/framework/GameUtils.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeManager.h"

namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }
double Now() { return TimeManager::Instance().GetSystemTime(); }
}  // namespace

// Every clock sync re-evaluates the day, so a finished cycle restarts at start-up.
SignInManager::SignInManager() {
  // The result is ignored; the call is made for its restart of the cycle. Before Init has loaded a
  // time, signinTime is 0 and the check returns at once.
  TimeManager::Instance().onSync.Add([this] { IsSignIn(); });
}

void SignInManager::Init() {
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  isClaimGun = prefs.GetSignInClaimGun();
  isDiamondType = prefs.GetSignInIsDiamondReward();
  daySignInDic = TableLookups::IndexByKey("SignInConfig", GameJson::SignInConfigJson,
                                          [](const SignInConfigStruct& row) { return row.Id; });
  // Goes by row position, not by Id, and covers at most the first seven rows. A row whose
  // RewardType is not 0 leaves the built-in amount in place.
  for (std::size_t i = 0; i < diamonds.size() && i < GameJson::SignInConfigJson.size(); ++i) {
    const SignInConfigStruct& row = GameJson::SignInConfigJson[i];
    if (row.RewardType == 0) diamonds[i] = row.RewardCount;
  }
  GetSignInDaysDB();
  GetSigninTime();
  _loaded = true;
}

void SignInManager::Save() {
  if (!StoredState::CanSave(_loaded, "SignInManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetSignInClaimGun(isClaimGun);
  prefs.SetSignInIsDiamondReward(isDiamondType);
  Store().SetInt(kSigninDaysKey, signinDays);
  PrefsText::SetDouble(kSigninTimeKey, signinTime);
}

bool SignInManager::IsSignIn() {
  // Never signed: there is no earlier day to compare with, so neither the clock reading nor the
  // count is touched.
  if (std::abs(signinTime) < 0.01) return false;
  severTime = Now();
  // A clock reading earlier than the last sign-in counts as today.
  if (signinTime > severTime ||
      DateUtil::Instance().IsSameDay(GameUtils::SecondToDateTime(signinTime), GameUtils::SecondToDateTime(severTime)))
    return true;
  // A count of 7 goes back to 0 here, while a count of 3 stays 3 however many days were skipped,
  // so a missed day costs no progress.
  if (signinDays > kCycleDays - 1) {
    SetSignInDaysDB(0);
    if (isClaimGun) isDiamondType = true;
  }
  engine::Debug::Log("获取记录服务器时间，可以签到， 表示时间不是同一天 ");
  return false;
}

int SignInManager::Signin(int multiplier, engine::Vector3 start) {
  // Must run before the day is read. After a full cycle the count is still 7 until this check
  // resets it; read earlier, the day would come out as 8, which is the gun's row.
  if (IsSignIn()) return -1;
  int day = signinDays + 1;
  const SignInConfigStruct* row = GetConfigStruct(day);
  if (!row) return -1;
  SetSignInDaysDB(day);
  SetSigninTime();
  // The amount travels in this notification; no balance is changed here. A multiplier of 2 on a
  // row of 10 sends 20.
  ApplicationFacade::Instance().SendNotification(
      "DIAMOND_UPDATE_ANIM", {engine::Value(multiplier * row->RewardCount), engine::Value(glm::vec3(start)), ""});
  AnalyzeManager::Instance().SignIn(day, multiplier != 1);
  return day;
}

void SignInManager::SpecialSignIn() {
  // Only the first cycle's gun day offers it, and only until it is claimed.
  if (isClaimGun || isDiamondType || signinDays != kCycleDays - 1 || IsSignIn()) return;
  const SignInConfigStruct* row = GetConfigStruct(kGunRowId);
  if (!row) return;
  // In the gun's row RewardCount holds the gun's id, not an amount.
  const int gun = row->RewardCount;
  const GunConfigStruct* gunRow = PlayerManager::Instance().playerData.GetGunDataById(gun);
  if (!gunRow) return;  // logged there; the day stays open and the gun is offered again
  // The day is taken before the gun is given, so a second tap cannot claim it again.
  SetSignInDaysDB(signinDays + 1);
  SetSigninTime();
  WeaponShopManager::Instance().GiveWeapon(gun, gunRow->ShootType);
  WeaponShopManager::Instance().Save();
  isClaimGun = true;
  GamePrefsHelper::Instance().SetSignInClaimGun(true);
  Store().Save();
}

// The pointer leads into daySignInDic, so it must not be kept across another Init, which rebuilds
// the map.
const SignInConfigStruct* SignInManager::GetConfigStruct(int id) const {
  auto found = daySignInDic.find(id);
  if (found != daySignInDic.end()) return &found->second;
  engine::Debug::LogError("SignInConfig has no row " + std::to_string(id));
  return nullptr;
}

void SignInManager::SetSignInDaysDB(int days) {
  signinDays = days;
  Store().SetInt(kSigninDaysKey, days);
  Store().Save();
}

void SignInManager::SetSigninTime() {
  signinTime = Now();
  PrefsText::SetDouble(kSigninTimeKey, signinTime);
  Store().Save();
}

void SignInManager::GetSignInDaysDB() {
  signinDays = Store().GetInt(kSigninDaysKey, 0);
  // 7 is a valid stored value: a finished cycle keeps it until the first check on a later day.
  if (signinDays < 0 || signinDays > kCycleDays) {
    engine::Debug::LogWarning(std::string("Stored ") + kSigninDaysKey + " " + std::to_string(signinDays) +
                              " is outside 0.." + std::to_string(kCycleDays) + "; reading 0");
    signinDays = 0;
  }
}

// The default text "0" stands for never signed, which IsSignIn tests for first.
void SignInManager::GetSigninTime() { signinTime = PrefsText::GetDouble(kSigninTimeKey, "0"); }

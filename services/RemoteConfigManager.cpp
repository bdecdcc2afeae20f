/*
 * Reads the remote settings and lets through only values that pass a check. JsonInt takes its text
 * from the game's JSON settings through GetConfig, while the Native helpers ask SdkUtils. A text
 * that fails its check goes to RemoteText::Fallback and the built-in default is used instead. Many
 * defaults are fields of the managers that use the setting. No result is kept here, so each getter
 * call reads its source again.
 */
#include "services/RemoteConfigManager.h"

#include <climits>

#include "core/app/GameGlobalData.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "services/AdsManager.h"
#include "services/InterstitialAdSManager.h"
#include "services/RemoteText.h"
#include "services/SdkUtils.h"

namespace {

// Text that is no whole number and a number below `minimum` are treated alike. With a minimum of 1
// and a default of 50, both "abc" and "0" give 50.
int ParseOr(const std::string& key, const std::string& text, int defaultValue, int minimum) {
  std::optional<int> number = RemoteText::WholeNumber(text);
  if (number && *number >= minimum) return *number;
  // The wording covers a minimum of INT_MIN or 1; another minimum needs a text of its own.
  const char* form = minimum == INT_MIN ? "a whole number" : "a whole number of at least 1";
  RemoteText::Fallback(key, text, form, std::to_string(defaultValue));
  return defaultValue;
}

// One bad pair rejects the whole text: with a second number of at least 1 required, "2:50,5:0"
// fails although its first pair is good. A list without pairs passes, and
// InterstitialAdSManager::InitConfig then adds its own entry.
bool ValidPairs(const std::string& text, int minimumFirst, int minimumSecond) {
  std::optional<std::vector<RemoteText::Pair>> pairs = RemoteText::ParsePairs(text);
  if (!pairs) return false;
  for (const auto& [first, second] : *pairs) {
    if (first < minimumFirst || second < minimumSecond) return false;
  }
  return true;
}

// The count may be any number because it is only compared with the ads shown; the seconds must be
// positive.
bool ValidIntervalTable(const std::string& text) { return ValidPairs(text, INT_MIN, 1); }

bool ValidBlockRule(const std::string& text) {
  std::optional<RemoteText::Pair> pair = RemoteText::ParsePair(text);
  // The interstitial rule takes a battle count modulo the first number, so 0 must not pass. A
  // second number of 0 is valid and means no shows, as in "3:0".
  return pair && pair->first >= 1 && pair->second >= 0;
}

bool ValidNumberList(const std::string& text) { return RemoteText::ParseNumbers(text).has_value(); }

}  // namespace

std::string RemoteConfigManager::GetConfig(const std::string& key, const std::string& defaultValue) {
  const engine::JsonTree& settings = GameGlobalData::RemoteConfig;
  if (!settings.Contains(key)) return defaultValue;
  engine::JsonTree member = settings[key];
  if (member.IsNumber()) {
    // A whole number becomes plain digits, the form ParseOr can read. A number that Long() does
    // not give as whole falls through to its text.
    if (std::optional<std::int64_t> whole = member.Long()) return std::to_string(*whole);
  }
  return member.Text();
}

int RemoteConfigManager::JsonInt(const std::string& key, int defaultValue) {
  // The default goes in as text, so a missing key takes the same path as a present one. Any whole
  // number is accepted, negative ones included.
  return ParseOr(key, GetConfig(key, std::to_string(defaultValue)), defaultValue, INT_MIN);
}

int RemoteConfigManager::NativeInt(const std::string& key, int defaultValue, int minimum) {
  return ParseOr(key, SdkUtils::GetConfig(key, std::to_string(defaultValue)), defaultValue, minimum);
}

bool RemoteConfigManager::NativeFlag(const std::string& key, bool defaultValue) {
  // Only 1 switches a flag on; 0, 2 or any other number is off, and an unreadable text gives the
  // default.
  return NativeInt(key, defaultValue ? 1 : 0) == 1;
}

std::string RemoteConfigManager::NativeText(const std::string& key, const std::string& defaultValue,
                                            bool (*valid)(const std::string&), const char* form) {
  std::string text = SdkUtils::GetConfig(key, defaultValue);
  return valid(text) ? text : RemoteText::Fallback(key, text, form, defaultValue);
}

int RemoteConfigManager::GetAdsIntCount() const {
  // A limit of 0 or less stops interstitials at the gates from the start, since IsIntMax compares
  // with at least.
  return JsonInt(remote_config_ads_int_key, InterstitialAdSManager::Instance().initTimesMax);
}

int RemoteConfigManager::GetAdsVideoCount() const {
  return JsonInt(remote_config_ads_video_key, AdsManager::Instance().MaxAdsVideoCount);
}

int RemoteConfigManager::GetUseWeaponInterval() const { return NativeInt(remote_config_use_weapon_interval_key, 2); }

std::string RemoteConfigManager::GetUseWeaponIntervalNew() const {
  return NativeText(remote_config_use_weapon_interval_key_new, "3:2", ValidBlockRule,
                    "two whole numbers N:M with N at least 1 and M at least 0");
}

int RemoteConfigManager::GetOpenInterstitial() const {
  return NativeInt(remote_config_open_interstitial, LevelOpenFuncManager::openAds);
}

int RemoteConfigManager::GetOpenBanner() const {
  return NativeInt(remote_config_open_banner, LevelOpenFuncManager::openBanner);
}

std::string RemoteConfigManager::GetInterstitialTime() const {
  return NativeText(remote_config_interstitial_time, InterstitialAdSManager::Instance().showTimeConfig,
                    ValidIntervalTable, "count:seconds pairs joined by \",\" with seconds of at least 1");
}

int RemoteConfigManager::GetInterstitialDefaultTime() const {
  // The minimum of 1 refuses a zero or negative wait, which would let the clock check pass at
  // once.
  return NativeInt(remote_config_interstitial_defaultTime, InterstitialAdSManager::Instance().defaultTime, 1);
}

std::string RemoteConfigManager::GetBattleStartSkillTimes() const {
  return NativeText(remote_config_battleStartSkill_times, AdsManager::Instance().battleStartSkillTimes, ValidNumberList,
                    "whole numbers joined by \",\"");
}

std::string RemoteConfigManager::GetWeaponUseTimes() const {
  return NativeText(remote_config_use_weapon_times_ads_interstitial, AdsManager::Instance().weaponUseTimes,
                    ValidNumberList, "whole numbers joined by \",\"");
}

std::string RemoteConfigManager::GetInterstitialInterval() const {
  return NativeText(remote_config_ads_int_interval, InterstitialAdSManager::Instance().intInterval, ValidBlockRule,
                    "two whole numbers P:K with P at least 1 and K at least 0");
}

int RemoteConfigManager::GetAdsIntShowPath() const { return NativeInt(remote_config_ads_show_battle_int_path, 2); }

bool RemoteConfigManager::GetShopSetting() const { return NativeFlag(remote_config_shop_onetimepurchase, false); }

bool RemoteConfigManager::GetSoundAndBlood() const { return NativeFlag(remote_config_setting_closeblood, false); }

// Unlike the two flags before it, this one defaults to on, so an unreadable setting gives true.
bool RemoteConfigManager::GetMercOpen() const { return NativeFlag(remote_config_setting_closemerc, true); }

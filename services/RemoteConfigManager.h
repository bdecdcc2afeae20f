#pragma once
// Every remote setting with its key and built-in default. Two sources: the
// per-version JSON file (GameGlobalData.RemoteConfig, fetched by
// ServerManager) and the native layer's configuration keys. Each getter reads
// its source at every call, so a value that arrives later counts from the next
// call. A value that is not of its getter's form falls back to the default,
// with a warning naming the key: no remote text can break a caller.

#include <climits>
#include <string>

#include "core/framework/Singleton.h"

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
 public:
  const std::string remote_config_ads_int_key = "ads_int_count";
  const std::string remote_config_ads_video_key = "ads_video_count";
  const std::string remote_config_use_weapon_interval_key = "use_weapon_interval";
  const std::string remote_config_use_weapon_interval_key_new = "use_weapon_interval_new";
  const std::string remote_config_open_interstitial = "ads_open_interstitial";
  const std::string remote_config_interstitial_time = "ads_interstitial_time";
  const std::string remote_config_interstitial_defaultTime = "ads_interstitial_default_time";
  const std::string remote_config_battleStartSkill_times = "battleStartSkill_times";
  const std::string remote_config_use_weapon_times_ads_interstitial = "use_weapon_times_ads_interstitial";
  const std::string remote_config_open_banner = "ads_open_banner";
  const std::string remote_config_ads_int_interval = "ads_int_interval";
  const std::string remote_config_ads_show_battle_int_path = "ads_show_battle_int_path";
  const std::string remote_config_shop_onetimepurchase = "shop_onetimepurchase";
  const std::string remote_config_setting_closeblood = "setting_openblood";
  const std::string remote_config_setting_closemerc = "remote_config_setting_closemerc";

  // From the JSON file.
  int GetAdsIntCount() const;    // most interstitials per run
  int GetAdsVideoCount() const;  // the run's rewarded-video cap
  // From the native layer.
  int GetUseWeaponInterval() const;
  std::string GetUseWeaponIntervalNew() const;   // "N:M": at most M trial offers per N battles (N >= 1, M >= 0)
  int GetOpenInterstitial() const;               // level from which interstitials run
  int GetOpenBanner() const;                     // level from which the banner shows
  std::string GetInterstitialTime() const;       // "count:seconds" pairs joined by ","; seconds above 0
  int GetInterstitialDefaultTime() const;        // seconds between interstitials past the listed counts; above 0
  std::string GetBattleStartSkillTimes() const;  // whole numbers joined by ","
  std::string GetWeaponUseTimes() const;         // whole numbers joined by ","
  std::string GetInterstitialInterval() const;   // "P:K": K after-battle interstitials per P battles (P >= 1, K >= 0)
  int GetAdsIntShowPath() const;  // 1: the after-battle check at "GAME_RESULT", 2: at "GAME_MAIN", else never
  bool GetShopSetting() const;    // the real-money shop shows
  bool GetSoundAndBlood() const;
  bool GetMercOpen() const;

  // The JSON member `key` as text (a number's digits, a string's content), else `defaultValue`.
  static std::string GetConfig(const std::string& key, const std::string& defaultValue);

 private:
  friend class Singleton<RemoteConfigManager>;
  RemoteConfigManager() = default;

  static int JsonInt(const std::string& key, int defaultValue);
  static int NativeInt(const std::string& key, int defaultValue, int minimum = INT_MIN);
  static bool NativeFlag(const std::string& key, bool defaultValue);
  // The native text of `key` when `valid` accepts it, else `defaultValue` (logged as `form`).
  static std::string NativeText(const std::string& key, const std::string& defaultValue,
                                bool (*valid)(const std::string&), const char* form);
};

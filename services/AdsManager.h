#pragma once
// The run's rewarded-video cap, and whether the battle-start skill offer and
// the weapon-trial offer ask for a rewarded video or an interstitial.

#include <string>

#include "core/framework/Singleton.h"
#include "services/AdsTypeEnum.h"

class AdsManager : public Singleton<AdsManager> {
 public:
  int showAdsBattleStartSkillTimes = 0;          // skills granted after an ad in this run
  int showAdsUseWeaponTimes = 0;                 // weapon trials granted after an ad in this run
  int MaxAdsVideoCount = 50;                     // default of "ads_video_count"
  std::string battleStartSkillTimes = "100000";  // default of "battleStartSkill_times"
  std::string weaponUseTimes = "100000";         // default of "use_weapon_times_ads_interstitial"

  // True while the videos finished in this run are at most the cap: a run may finish one more than it.
  bool CanShowVideoAds() const;
  // An interstitial for the grants the remote list names (the next grant's number), else a video;
  // always a video for an owner of no ads.
  AdsTypeEnum CheckAdsTypeBattleStartSkill() const;
  AdsTypeEnum CheckAdsTypeUseWeapon() const;
  void AddShowAdsBattleStartSkillTimes();
  void AddShowAdsUseWeaponTimes();

 private:
  friend class Singleton<AdsManager>;
  AdsManager() = default;

  static AdsTypeEnum AdsTypeFor(const std::string& interstitialGrants, int grantsSoFar);
};

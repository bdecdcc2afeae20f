/*
 * Compares counters of this run with remote settings. The two Check methods differ only in the
 * list and counter they pass to AdsTypeFor, and a check does not advance its counter; the Add
 * methods do.
 */
#include "services/AdsManager.h"

#include <algorithm>

#include "services/AnalyzeBaseData.h"
#include "services/InterstitialAdSManager.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteText.h"

bool AdsManager::CanShowVideoAds() const {
  // With a cap of 50, a count of 50 still passes and 51 does not.
  return AnalyzeBaseData::Instance().todayTotalAds <= RemoteConfigManager::Instance().GetAdsVideoCount();
}

AdsTypeEnum AdsManager::CheckAdsTypeBattleStartSkill() const {
  return AdsTypeFor(RemoteConfigManager::Instance().GetBattleStartSkillTimes(), showAdsBattleStartSkillTimes);
}

AdsTypeEnum AdsManager::CheckAdsTypeUseWeapon() const {
  return AdsTypeFor(RemoteConfigManager::Instance().GetWeaponUseTimes(), showAdsUseWeaponTimes);
}

void AdsManager::AddShowAdsBattleStartSkillTimes() { ++showAdsBattleStartSkillTimes; }

void AdsManager::AddShowAdsUseWeaponTimes() { ++showAdsUseWeaponTimes; }

AdsTypeEnum AdsManager::AdsTypeFor(const std::string& interstitialGrants, int grantsSoFar) {
  if (InterstitialAdSManager::IsNoAdsOwned()) return AdsTypeEnum::AdsType_Ads;
  // Text that does not parse becomes an empty list, which leads to a video.
  std::vector<int> grants = RemoteText::ParseNumbers(interstitialGrants).value_or(std::vector<int>{});
  // Grants are numbered from 1: with 3 in the list and two grants so far, the next one gets an
  // interstitial.
  bool listed = std::find(grants.begin(), grants.end(), grantsSoFar + 1) != grants.end();
  return listed ? AdsTypeEnum::AdsType_Int : AdsTypeEnum::AdsType_Ads;
}

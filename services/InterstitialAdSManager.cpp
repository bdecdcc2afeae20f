/*
 * Decides when an interstitial may appear and keeps the count, clock and block counter behind that
 * decision. Both gates check purchase, level and run limit first, then the clock; the battle gate
 * adds its block quota. A gate that passes only schedules ShowInterstitialAds, and the ad's
 * completion moves the count and the clock through CountShown. InitConfig fills the interval table
 * that GetIntervalTime searches; with no table the default interval applies.
 */
#include "services/InterstitialAdSManager.h"

#include "core/framework/GameUtils.h"
#include "core/framework/Timer.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "services/AdManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/AnalyzeManager.h"
#include "services/InAppPayManager.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteText.h"

namespace {

constexpr float kShowDelay = 0.1f;    // seconds of game time between a gate and its interstitial
constexpr int kUnlistedCount = 1000;  // the table's one entry when the remote text lists none
constexpr const char* kUnit = "interstitial_default";

}  // namespace

// Both vectors are rebuilt together, so index i in one belongs to index i in the other, and a
// second call replaces the table. "2:50,5:50,7:50" gives counts 2, 5, 7 and seconds 50, 50, 50.
void InterstitialAdSManager::InitConfig() {
  timesConfig.clear();
  intervalConfig.clear();
  RemoteConfigManager& remote = RemoteConfigManager::Instance();
  std::optional<std::vector<RemoteText::Pair>> table = RemoteText::ParsePairs(remote.GetInterstitialTime());
  for (const auto& [count, seconds] : table.value_or(std::vector<RemoteText::Pair>{})) {
    timesConfig.push_back(count);
    intervalConfig.push_back(seconds);
  }
  if (timesConfig.empty()) {
    timesConfig.push_back(kUnlistedCount);
    intervalConfig.push_back(remote.GetInterstitialDefaultTime());
  }
}

void InterstitialAdSManager::InitTimestamp() {
  // A clock that is already running is left alone, so the time waited so far is kept.
  if (timestamp <= 0) ResetTimestamp();
}

void InterstitialAdSManager::CheckAndShowBattle() {
  // The quota comes last, so no random number is drawn for a battle the other checks have turned
  // down.
  if (!MayShowNow() || !ClockAllows(GetIntervalTime()) || !CheckAndShowBattleInt()) return;
  ShowAfter("interstitial_battle", "battle", [this](bool show) { CallbackBattle(show); });
}

void InterstitialAdSManager::CheckAndAirdrop() {
  if (!MayShowNow() || !ClockAllows(RemoteConfigManager::Instance().GetInterstitialDefaultTime())) return;
  ShowAfter("interstitial_airdrop", "airdrop", nullptr);
}

bool InterstitialAdSManager::ShowInterstitialAds(const std::string& adsPath, const std::string& path,
                                                 std::function<void(bool)> action) {
  MerrowGames::AdManager& ads = MerrowGames::AdManager::Instance();
  bool isShow = ads.IsLoad(kUnit, adsPath);
  // Reported with the count this interstitial makes once it shows.
  int times = initTimes + (isShow ? 1 : 0);
  if (isShow) {
    ads.ShowInterstitial(kUnit, adsPath, [this, action = std::move(action)](bool shown) {
      // Count and clock move before `action` runs, so the caller's code sees the state after this
      // ad.
      if (shown) CountShown();
      if (action) action(shown);
    });
  }
  AnalyzeManager::Instance().InterstitialShow(times, path, isShow);
  return isShow;
}

bool InterstitialAdSManager::IsIntMax() const { return initTimes >= RemoteConfigManager::Instance().GetAdsIntCount(); }

void InterstitialAdSManager::ResetTimestamp() { timestamp = GameUtils::GetCurrentTime(); }

int InterstitialAdSManager::GetIntervalTime() const {
  // The first entry that fits wins, so the counts need to ascend. With counts 2, 5, 7 and three
  // ads shown, 2 is passed over and 5 applies; with eight shown none fits and the default is used.
  for (std::size_t i = 0; i < timesConfig.size(); ++i) {
    if (timesConfig[i] >= initTimes) return intervalConfig[i];
  }
  return RemoteConfigManager::Instance().GetInterstitialDefaultTime();
}

bool InterstitialAdSManager::CheckAndShowBattleInt() {
  int battles = AnalyzeBaseData::Instance().battleTimes;
  std::optional<RemoteText::Pair> rule =
      RemoteText::ParsePair(RemoteConfigManager::Instance().GetInterstitialInterval());
  // The getter accepts a remote text only with a block length of at least 1, which keeps the
  // modulo below from dividing by zero.
  auto [blockLength, quota] = rule.value_or(*RemoteText::ParsePair(intInterval));
  // With "2:1", battle 4 has pos 0, owed 1 and left 2, a chance of one half. At battle 5, left is
  // 1: the show is certain if battle 4 had none, and refused if it had one.
  int pos = battles % blockLength;
  int owed = quota;
  if (pos == 0) {
    roundShowTimes = 0;
  } else {
    owed = quota - roundShowTimes;
  }
  if (owed <= 0) return false;
  int left = blockLength - pos;
  if (left < owed) return true;
  // One of the block's `left` remaining battles in `owed` shows: a chance of
  // owed / left.
  return engine::Random::Range(0, left) < owed;
}

void InterstitialAdSManager::CallbackBattle(bool show) {
  if (show) ++roundShowTimes;
}

void InterstitialAdSManager::AddIntTimes() { ++initTimes; }

int InterstitialAdSManager::GetInitTimes() const { return initTimes; }

void InterstitialAdSManager::AddRoundShowTimes() { ++roundShowTimes; }

bool InterstitialAdSManager::IsNoAdsOwned() { return InAppPayManager::Instance().IsHaveNoads(); }

bool InterstitialAdSManager::MayShowNow() const {
  return !IsNoAdsOwned() && LevelOpenFuncManager::Instance().IsOpenAds() && !IsIntMax();
}

bool InterstitialAdSManager::ClockAllows(int seconds) {
  if (timestamp <= 0) {
    ResetTimestamp();
    return false;
  }
  return GameUtils::GetCurrentTime() - timestamp >= seconds;
}

void InterstitialAdSManager::ShowAfter(const std::string& adsPath, const std::string& path,
                                       std::function<void(bool)> action) {
  // The strings are captured by value because the caller's references may be gone when the timer
  // fires. The gate's checks are not repeated then.
  Timer::Register(kShowDelay,
                  [this, adsPath, path, action = std::move(action)] { ShowInterstitialAds(adsPath, path, action); });
}

void InterstitialAdSManager::CountShown() {
  ++initTimes;
  ResetTimestamp();
  // Tested after the increment, so the ad that reaches the limit reports it: with a limit of 15,
  // the fifteenth.
  if (IsIntMax()) AnalyzeManager::Instance().InterstitialMax();
  AnalyzeBaseData::Instance().AddTotalIntAds();
}

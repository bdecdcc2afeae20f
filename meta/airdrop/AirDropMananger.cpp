/*
 * Runs one drop from check to notice: StartTimer asks CheckShow, a yes registers a short timer,
 * and the timer's end rolls the gold and notifies the main menu. The drop screen then reads
 * curIncomeCoin and IsAds, and calls NextAdsId when it closes. showTime and the win and fail
 * streaks gate the start, while curAdsId carries over from one drop to the next.
 */
#include "meta/airdrop/AirDropMananger.h"

#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredState.h"
#include "core/framework/GameUtils.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/wallet/CostManager.h"
#include "services/AnalyzeManager.h"

namespace {
constexpr int kChanceCount = static_cast<int>(AirDropMananger::adsChance.size());
}

void AirDropMananger::Init() {
  curAdsId = GamePrefsHelper::Instance().GetUAVAdsCountId();
  if (curAdsId >= kChanceCount) {
    engine::Debug::LogWarning(std::string("Stored ") + GamePrefsHelper::kUAVAdsCountIdKey + " " + std::to_string(curAdsId) + " is past the " +
                              std::to_string(kChanceCount) + " video chances; the cycle starts again");
    curAdsId = 0;
  }
  _loaded = true;
}

void AirDropMananger::SaveDB() {
  if (!StoredState::CanSave(_loaded, "AirDropMananger")) return;
  GamePrefsHelper::Instance().SetUAVAdsCountId(curAdsId);
}

void AirDropMananger::StartTimer() {
  if (!CheckShow()) return;
  // A held timer is resumed rather than registered again, so at most one drop is pending and
  // AirDropShow is reported once for it.
  if (airTimer) {
    airTimer->Resume();
    return;
  }
  AnalyzeManager::Instance().AirDropShow();
  airTimer = Timer::Register(time, [this] { TimerOut(); });
}

void AirDropMananger::PauseTimer() {
  if (airTimer) airTimer->Pause();
}

void AirDropMananger::CancelTimer() { PluginExtensions::CancelAndRelease(airTimer); }

bool AirDropMananger::CheckShow() {
  if (!LevelOpenFuncManager::Instance().IsOpenAirdrop()) return false;
  double now = GameUtils::GetCurrentTime();
  if (now - showTime < kShowInterval) return false;
  const LevelManager& levels = LevelManager::Instance();
  // The streak is tested before showTime is written, so a refusal does not start the wait. With
  // showTime 1000 a check at 1089 fails and one at 1090 can pass.
  if (!IsDropStreak(levels.winTimes, levels.failTimes)) return false;
  showTime = now;
  return true;
}

bool AirDropMananger::IsDropStreak(int winTimes, int failTimes) {
  bool oddWins = winTimes >= 1 && winTimes <= 9 && winTimes % 2 == 1;
  bool evenFails = failTimes >= 2 && failTimes <= 10 && failTimes % 2 == 0;
  return oddWins || evenFails;
}

bool AirDropMananger::IsAds() const {
  int r = engine::Random::Range(0, 100);
  // r runs from 0 to 99, so a chance of 0 never wins, 100 always does, and 70 wins on the 70 draws
  // from 0 to 69.
  return adsChance[GameUtils::RepeatIndex(curAdsId, kChanceCount)] > static_cast<float>(r);
}

void AirDropMananger::SetCurImCome() {
  int seconds = engine::Random::Range(kMinIncomeSeconds, kMaxIncomeSeconds);
  curIncomeCoin = CostManager::Instance().GetSecGold() * static_cast<float>(seconds);
}

void AirDropMananger::TimerOut() {
  // Released first, so that the next StartTimer registers a new timer instead of resuming this
  // finished one.
  airTimer.reset();
  SetCurImCome();
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_AIR");
}

void AirDropMananger::NextAdsId() { curAdsId = GameUtils::RepeatIndex(curAdsId + 1, kChanceCount); }

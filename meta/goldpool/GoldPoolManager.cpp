/*
 * Fills a pool of idle gold by a looping timer and empties it on collection. Each tick goes
 * through TimerOut to AddRound, which raises the round, adds its gold and notifies the screens. At
 * maxRound the timer pauses until CollectReset resumes it. Init has to come before StartTimer,
 * which looks at the stored round.
 */
#include "meta/goldpool/GoldPoolManager.h"

#include <algorithm>

#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/io/KeyValueStore.h"
#include "meta/wallet/CostManager.h"

namespace {

constexpr const char* kRoundKey = "GoldPoolRound";
constexpr const char* kGoldKey = "curGoldPool";

}  // namespace

void GoldPoolManager::Init() {
  // IsMaxRound tests for equality, so a stored round above maxRound would not read as full; hence
  // the cap.
  curRound = StoredState::AtMost(kRoundKey, StoredInt::Read(kRoundKey, 0, StoredInt::IsCount), maxRound);
  curGoldPool = StoredInt::Read(kGoldKey, 0, StoredInt::IsCount);
  _loaded = true;
}

void GoldPoolManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "GoldPoolManager")) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetInt(kRoundKey, curRound);
  store.SetInt(kGoldKey, curGoldPool);
}

void GoldPoolManager::StartTimer() {
  // A second call must not register another timer, or rounds would pass twice as fast.
  if (timerRound) return;
  SendFull(IsMaxRound());
  timerRound = Timer::Register(
      static_cast<float>(roundTime), [this] { TimerOut(); }, nullptr, /*isLooped=*/true);
  // A full pool still gets its timer, only paused, so that CollectReset has one to resume.
  if (IsMaxRound()) timerRound->Pause();
}

void GoldPoolManager::TimerOut() {
  if (!IsMaxRound()) {
    AddRound();
    return;
  }
  PauseTimer();
  SendFull(true);
}

void GoldPoolManager::AddRound() {
  curRound = std::min(curRound + 1, maxRound);
  if (IsMaxRound()) PauseTimer();
  // The round is raised first, so the step from 79 to 80 already reads as full and adds no gold.
  AddCurGoldPool();
  SendFull(IsMaxRound());
  ApplicationFacade::Instance().SendNotification("ONLINE_VIEW_REFRASH");
}

void GoldPoolManager::AddCurGoldPool() {
  if (IsMaxRound()) return;
  // The fraction is dropped each round: 0.9 gold a second makes 5.4 and adds 5.
  curGoldPool += static_cast<int>(CostManager::Instance().GetSecGold() * static_cast<float>(roundTime));
}

void GoldPoolManager::CollectReset() {
  curRound = 0;
  curGoldPool = 0;
  SendFull(false);
  // Filling up paused the timer; without this no round would pass after a full pool is collected.
  ResumeTimer();
  isPop = false;
}

void GoldPoolManager::PauseTimer() {
  // There is no timer before StartTimer, so an earlier call does nothing.
  if (timerRound) timerRound->Pause();
}

void GoldPoolManager::ResumeTimer() {
  if (timerRound) timerRound->Resume();
}

void GoldPoolManager::RestartTimer() {
  if (timerRound) timerRound->Restart();
}

void GoldPoolManager::SendFull(bool full) const {
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_ONLINE", engine::Value(full));
}

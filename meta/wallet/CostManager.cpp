/*
 * Wallet changes go straight into GameGlobalData and then send the refresh notification, so
 * whoever redraws on it reads the new balance; spends are reported to analytics last. Diamonds are
 * held twice, as the whole balance and as a fractional running total. Init has to copy the balance
 * into that total before the first credit, because AddDiamond overwrites the balance with it.
 * Battle gold is a separate sum that touches neither the wallet nor the menu.
 */
#include "meta/wallet/CostManager.h"

#include <cmath>

#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "meta/levels/LevelRewardManager.h"
#include "services/AnalyzeManager.h"

namespace {

constexpr const char* kRefresh = "MAIN_VIEW_REFRESH";
constexpr float kIdleShare = 0.25f;  // share of a level's gold the idle rewards pay ...
constexpr float kIdleSeconds = 30;   // ... every this many seconds

void Refresh() { ApplicationFacade::Instance().SendNotification(kRefresh); }

}  // namespace

void CostManager::Init() { tempDiamond = GameGlobalData::diamond; }

void CostManager::AddCoin(double count) {
  GameGlobalData::gold += count;
  Refresh();
}

void CostManager::CostCoin(float count, const std::string& path) {
  GameGlobalData::gold -= std::floor(count);
  Refresh();
  AnalyzeManager::Instance().CostGold(path, static_cast<int>(count));
}

void CostManager::AddDiamond(double count) {
  // From 10, two credits of 2.5 give 12.5, stored as 12, and then 15; rounding each credit alone
  // would end on 14.
  tempDiamond += count;
  // nearbyint rounds half to even, as the engine's round-to-int does.
  GameGlobalData::diamond = static_cast<int>(std::nearbyint(static_cast<float>(tempDiamond)));
  Refresh();
}

void CostManager::CostDiamond(int count, const std::string& path) {
  GameGlobalData::diamond -= count;
  // The running total drops too, or the next credit would bring the spent diamonds back.
  tempDiamond -= count;
  if (GameGlobalData::diamond < 0) {
    GameGlobalData::diamond = 0;
    tempDiamond = 0;
  }
  Refresh();
  AnalyzeManager::Instance().CostDaimond(path, count);
}

void CostManager::SetBattleGold(double gold) { battleGold += gold; }

double CostManager::GetCurBattleGold() const { return battleGold; }

void CostManager::ResetBattleGold() { battleGold = 0; }

float CostManager::GetSecGold() const {
  // The reward is cut to whole gold first; 1200 gives 1200 x 0.25 / 30 = 10 gold per second.
  int levelGold = static_cast<int>(LevelRewardManager::Instance().GetNewLvReward());
  return static_cast<float>(levelGold) * kIdleShare / kIdleSeconds;
}

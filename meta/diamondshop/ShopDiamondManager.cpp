/*
 * Runs the shop's day as two lists of states that move from locked (-1) to open (0) to taken (1).
 * InitDB loads the lists or rebuilds them, GetRewardDiamond and GetRewardGold advance them, and
 * SaveDB writes them back. Taking a diamond reward opens the next one and, at every second one, a
 * gold bonus. Rewards are paid out by notification, not here. Callers count from index 0, while
 * the tables and stored bonuses use ids from 1.
 */
#include "meta/diamondshop/ShopDiamondManager.h"

#include <string>

#include "core/data/GameJson.h"
#include "core/data/PrefsText.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelRewardManager.h"
#include "services/AnalyzeManager.h"

namespace {

// The row whose id is index + 1, else the table's first row (logged); an empty table gives a blank row.
template <class Row, class Id>
Row RowOfIndex(const std::vector<Row>& table, int index, Id id, const char* error) {
  // Index 0 finds the row with id 1, wherever it stands in the table.
  for (const Row& row : table) {
    if (row.*id == index + 1) return row;
  }
  engine::Debug::LogError(error + std::to_string(index));
  return table.empty() ? Row{} : table.front();
}

// Wraps the position as a glm::vec3, the same form the gold exchange sends with GOLD_UPDATE_ANIM.
engine::Value At(engine::Vector3 pos) { return engine::Value(static_cast<glm::vec3>(pos)); }

}  // namespace

void ShopDiamondManager::InitDB() {
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  // The 1 asks for records of one number each, which is what lets state[0] be read below.
  std::optional<std::vector<std::vector<int>>> diamonds =
      PrefsText::SplitIntRecords(kDiamondKey, store.GetString(kDiamondKey, ""), 1);
  rewardDiamondIndex.clear();
  if (diamonds) {
    for (const std::vector<int>& state : *diamonds) rewardDiamondIndex.push_back(state[0]);
  }
  // Warns only about text that was read but has the wrong count; a first run with nothing stored
  // stays quiet.
  if (diamonds && !diamonds->empty() && rewardDiamondIndex.size() != kDiamondRewardCount) {
    engine::Debug::LogWarning(std::string("Stored ") + kDiamondKey + " holds " +
                              std::to_string(rewardDiamondIndex.size()) + " rewards where " +
                              std::to_string(kDiamondRewardCount) + " belong; the day starts again");
  }
  // Also covers missing and unreadable text, since the list is then still empty and 0 is not 6.
  if (rewardDiamondIndex.size() != kDiamondRewardCount) CleanDiamondRewardList();

  // Three numbers per record, in the order GetInfo writes them: id, gold, status.
  std::optional<std::vector<std::vector<int>>> gold =
      PrefsText::SplitIntRecords(kGoldKey, store.GetString(kGoldKey, ""), 3);
  rewardGoldIndex.clear();
  if (gold) {
    for (const std::vector<int>& info : *gold) rewardGoldIndex.emplace_back(info[0], info[1], info[2]);
  }
  // The screen reads bonus i at position i, so the list must hold bonuses 1 to 3 in order.
  bool whole = rewardGoldIndex.size() == GoldRewardTimes.size();
  // Ids 1, 3, 2 have the right count but fail at i = 1, where id 2 is expected. With a wrong count
  // the loop does not run at all.
  for (std::size_t i = 0; whole && i < rewardGoldIndex.size(); ++i)
    whole = rewardGoldIndex[i].GetRewardId() == static_cast<int>(i) + 1;
  if (!rewardGoldIndex.empty() && !whole) {
    engine::Debug::LogWarning(std::string("Stored ") + kGoldKey + " does not hold gold bonuses 1 to " +
                              std::to_string(GoldRewardTimes.size()) + " in order; the bonuses start again");
  }
  if (!whole) CleanGoldRewardList();
  // Set only here, once both lists are filled, so a save that comes too early cannot replace the
  // stored day with empty lists.
  _loaded = true;
}

void ShopDiamondManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "ShopDiamondManager")) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetString(kDiamondKey, DiamondListToText(rewardDiamondIndex));
  store.SetString(kGoldKey, GoldListToText(rewardGoldIndex));
}

// Changes memory only and leaves _loaded as it is, so a reset before InitDB still does not let
// SaveDB write.
void ShopDiamondManager::ResetValue() {
  CleanGoldRewardList();
  CleanDiamondRewardList();
}

void ShopDiamondManager::CleanDiamondRewardList() {
  rewardDiamondIndex.assign(kDiamondRewardCount, RewardTypeNO);
  rewardDiamondIndex.front() = RewardTypeNormal;
}

// The product is cut to a whole number: 3 times a level reward of 33.5 is 100.5, which gives 100.
// The gold table and the level reward must be ready before this runs, and InitDB may call it.
void ShopDiamondManager::CleanGoldRewardList() {
  double levelReward = LevelRewardManager::Instance().GetNewLvReward();
  rewardGoldIndex.clear();
  // The table has to list ids 1 to 3 in this order, or InitDB rejects the saved list at every load
  // and the bonuses start again.
  for (const GoldRewardConfigStruct& row : GameJson::GoldRewardConfigJson) {
    rewardGoldIndex.emplace_back(row.GoldRewardID, static_cast<int>(row.GoldRewardNum * levelReward), RewardTypeNO);
  }
}

DiamondShopConfigStruct ShopDiamondManager::GetDiamondShopConfig(int index) const {
  return RowOfIndex(GameJson::DiamondShopConfigJson, index, &DiamondShopConfigStruct::DiamondShopID,
                    "===获取钻石商店的配置错误===index = ");
}

GoldRewardConfigStruct ShopDiamondManager::GetGoldRewardConfig(int index) const {
  return RowOfIndex(GameJson::GoldRewardConfigJson, index, &GoldRewardConfigStruct::GoldRewardID,
                    "===获取钻石商店的金币奖励的配置错误===index = ");
}

bool ShopDiamondManager::IsFreeDiamond(int index) const { return GetDiamondShopConfig(index).DiamondFree == 1; }

// An index off the list reads as locked, which also makes GetRewardDiamond ignore it.
int ShopDiamondManager::GetRewardIsClaim(int index) const {
  if (index < 0 || index >= static_cast<int>(rewardDiamondIndex.size())) return RewardTypeNO;
  return rewardDiamondIndex[index];
}

int ShopDiamondManager::FinighTimes() const {
  int taken = 0;
  for (int state : rewardDiamondIndex) taken += state == RewardTypeHas ? 1 : 0;
  return taken;
}

// Despite its name, `id` is a position from 0: 0 gives 2 and 2 gives 6.
int ShopDiamondManager::GetExtraTimes(int id) const {
  if (id < 0 || id >= static_cast<int>(GoldRewardTimes.size())) return 0;
  return GoldRewardTimes[id];
}

void ShopDiamondManager::GetRewardDiamond(int index, engine::Vector3 pos) {
  if (GetRewardIsClaim(index) != RewardTypeNormal) return;
  // The day moves on before the reward is sent, so the save that credits it also keeps what it opened.
  rewardDiamondIndex[index] = RewardTypeHas;
  // Walks through the taken rewards and opens each bonus reached so far. Counts 2 and 3 both give
  // index 0, 4 and 5 give 1, and 6 gives 2; the repeats do nothing because only a locked bonus
  // opens. The division by 2 mirrors GoldRewardTimes, so the two must change together.
  int taken = 0;
  for (int state : rewardDiamondIndex) {
    if (state != RewardTypeHas) continue;
    ++taken;
    if (taken >= 2) SetRewardGoldCanGet(taken / 2 - 1);
  }
  // After the last reward, index 5, there is nothing left to open. The next state is overwritten
  // unchecked, which relies on rewards being taken in order.
  if (index + 1 < static_cast<int>(rewardDiamondIndex.size())) rewardDiamondIndex[index + 1] = RewardTypeNormal;
  ApplicationFacade::Instance().SendNotification(
      "DIAMOND_UPDATE_ANIM",
      std::vector<engine::Value>{GetDiamondShopConfig(index).DiamondNum, At(pos), "ShopDiamond"});
  AnalyzeManager::Instance().ShopDiamondReward(index);
}

// Moves a bonus from locked to open and nothing else, so a taken bonus never reopens and the
// finish event is sent once per bonus each day.
void ShopDiamondManager::SetRewardGoldCanGet(int index) {
  ShopGoldRewardInfo* info = GetGoldRewardInfo(index);
  if (info == nullptr || info->GetStatus() != RewardTypeNO) return;
  info->SetStatus(RewardTypeNormal);
  AnalyzeManager::Instance().ShopGoldFinish(index);
}

bool ShopDiamondManager::GetRewardGold(int index, engine::Vector3 pos) {
  ShopGoldRewardInfo* info = GetGoldRewardInfo(index);
  if (info == nullptr || info->GetStatus() != RewardTypeNormal) return false;
  // Marked as taken before the notification, so a second call for the same bonus returns false.
  info->SetStatus(RewardTypeHas);
  ApplicationFacade::Instance().SendNotification(
      "GOLD_UPDATE_ANIM", std::vector<engine::Value>{static_cast<double>(info->GetGold()), At(pos), "ShopGold"});
  AnalyzeManager::Instance().ShopGoldReward(index);
  return true;
}

// Searches by id, not by position. The pointer refers into rewardGoldIndex, so do not keep it
// across InitDB or a reset, which refill the list.
ShopGoldRewardInfo* ShopDiamondManager::GetGoldRewardInfo(int index) {
  for (ShopGoldRewardInfo& info : rewardGoldIndex) {
    if (info.GetRewardId() == index + 1) return &info;
  }
  return nullptr;
}

std::string ShopDiamondManager::DiamondListToText(const std::vector<int>& list) {
  std::vector<PrefsText::Record> records;
  for (int state : list) records.push_back({std::to_string(state)});
  return PrefsText::JoinRecords(records);
}

// The comma goes before every entry but the first, as in "1:300:0,2:600:-1".
std::string ShopDiamondManager::GoldListToText(const std::vector<ShopGoldRewardInfo>& list) {
  std::string text;
  for (const ShopGoldRewardInfo& info : list) text += (text.empty() ? "" : ",") + info.GetInfo();
  return text;
}

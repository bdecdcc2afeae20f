/*
 * Keeps the shelf of waiting boxes, the type of the box now on offer and the table rows grouped by
 * type. IsRandomOneBox decides on an offer and stores its type in _curBoxType; from there AddBox
 * shelves a random row of that type, or GetBoxRewardAds draws its video reward directly. Shelved
 * boxes count down through UpdateOnlineBox and leave through GetBoxRewardByOpenTime. Init fills
 * the list and the table, and SaveDB writes only the list, in the text form that FromText reads
 * back.
 */
#include "meta/boxes/OnlineBoxManager.h"

#include <algorithm>
#include <string_view>

#include "core/data/GameJson.h"
#include "core/data/PrefsText.h"
#include "core/data/StoredState.h"
#include "core/framework/GameUtils.h"
#include "core/framework/NumberText.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/levels/LevelRewardManager.h"
#include "services/AnalyzeManager.h"

namespace {

constexpr std::size_t kBoxFields = 5;  // id, type, seconds left, reward when opened, reward by video

std::optional<int> Int(std::string_view text) { return NumberText::ParseInt(text); }

void LogBadReward(const std::string& reward) {
  engine::Debug::LogWarning("Supply-box reward \"" + reward + "\" is not \"type|count\" or \"type|min~max\"");
}

}  // namespace

void OnlineBoxManager::Init() {
  list.clear();
  std::string text = engine::KeyValueStore::Default().GetString(kKey, "");
  if (std::optional<std::vector<OnlineBoxInfo>> boxes = FromText(text)) {
    list = std::move(*boxes);
  } else {
    engine::Debug::LogWarning(std::string("Stored ") + kKey + " \"" + text + "\" is damaged; the shelf starts empty");
  }
  // Rows are appended below, so without this a second Init would double them.
  config.clear();
  for (const OnlineBoxConfigStruct& row : GameJson::OnlineBoxConfigJson) config[row.OnlineBoxType].push_back(row);
  _loaded = true;
}

void OnlineBoxManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "OnlineBoxManager")) return;
  engine::KeyValueStore::Default().SetString(kKey, ToText(list));
}

bool OnlineBoxManager::IsRandomOneBox() {
  // Cleared before any test, so a refused roll also withdraws the previous offer.
  _curBoxType = 0;
  if (!LevelOpenFuncManager::Instance().IsOpenOnlineBox()) return false;
  double now = GameUtils::GetCurrentTime();
  if (now - showBoxTime < kOfferInterval) return false;
  // Offers come only on an odd win streak; 0 counts as even and is refused.
  if (LevelManager::Instance().winTimes % 2 == 0) return false;
  if (engine::Random::Range(0, 100) > showRate) return false;
  for (const OnlineBoxInfo& box : list) {
    if (box.GetBoxType() == boxType2) {
      _curBoxType = boxType1;  // a rare box waits already: offer a common one
      return true;
    }
  }
  // The draw runs from 0 up to the sum of both rates, excluded. With rates of 70 and 30, draws 0
  // to 69 give boxType1 and 70 to 99 give boxType2.
  _curBoxType = engine::Random::Range(0, boxTypeRate1 + boxTypeRate2) < boxTypeRate1 ? boxType1 : boxType2;
  showBoxTime = now;
  return _curBoxType > 0;
}

bool OnlineBoxManager::AddBox() {
  // Needs a current offer and a free place on the shelf. The list is left unchanged whenever false
  // is returned.
  if (_curBoxType == 0 || static_cast<int>(list.size()) >= boxMaxCount) return false;
  std::optional<OnlineBoxConfigStruct> row = GetBoxConfigRandom();
  if (!row) return false;
  list.emplace_back(row->OnlineBoxID, _curBoxType, row->CostTime, row->RewardTime, row->RewardAds);
  return true;
}

std::optional<OnlineBoxConfigStruct> OnlineBoxManager::GetBoxConfigRandom() const {
  auto group = config.find(_curBoxType);
  if (group == config.end() || group->second.empty()) {
    engine::Debug::LogError("OnlineBoxConfig has no row of box type " + std::to_string(_curBoxType));
    return std::nullopt;
  }
  std::vector<int> rates;
  for (const OnlineBoxConfigStruct& row : group->second) rates.push_back(row.Rate);
  // The index is valid because rates has one entry per row and the group was found not to be
  // empty.
  return group->second[GetBoxTypeByRandom(rates)];
}

int OnlineBoxManager::GetBoxTypeByRandom(const std::vector<int>& rates) {
  int sum = 0;
  // Negative rates count as 0 here and in the loop below; both must treat them alike for the draw
  // to match the sum.
  for (int rate : rates) sum += std::max(rate, 0);
  if (sum == 0) return 0;
  // From 1 to the sum, both included: a draw of 0 would go to the first index whatever its weight.
  int r = engine::Random::Range(1, sum + 1);
  // Takes the weights off the draw until it is used up. With rates 20, 30 and 50 a draw of 20 ends
  // at index 0, 21 at index 1 and 51 at index 2.
  for (std::size_t i = 0; i < rates.size(); ++i) {
    r -= std::max(rates[i], 0);
    if (r <= 0) return static_cast<int>(i);
  }
  return 0;
}

// Reads "2|5" as five of type 2 and draws "2|5~8" from 5, 6 and 7, the upper end being excluded.
// Text without a bar or a numeric type gives the default reward, while a bad count keeps the type
// and pays 0.
OnlineBoxReward OnlineBoxManager::OnlineBoxRewardHandler(const std::string& reward) {
  std::size_t bar = reward.find('|');
  std::optional<int> type = Int(std::string_view(reward).substr(0, bar));
  if (bar == std::string::npos || !type) {
    LogBadReward(reward);
    return {};
  }
  std::string_view count = std::string_view(reward).substr(bar + 1);
  std::size_t tilde = count.find('~');
  std::optional<int> num;
  if (tilde == std::string_view::npos) {
    num = Int(count);
  } else if (count.find('~', tilde + 1) == std::string_view::npos) {
    std::optional<int> min = Int(count.substr(0, tilde));
    std::optional<int> max = Int(count.substr(tilde + 1));
    if (min && max) num = *min >= *max ? *min : engine::Random::Range(*min, *max);  // an empty range pays its min
  } else {
    num = 0;  // more than one "~" pays nothing
  }
  if (!num) {
    LogBadReward(reward);
    return {*type, 0};
  }
  // Only type 1, gold, is scaled by the level reward; the cast drops any fraction of the product.
  if (*type == 1) num = static_cast<int>(*num * LevelRewardManager::Instance().GetNewLvReward());
  return {*type, *num};
}

OnlineBoxReward OnlineBoxManager::GetBoxRewardAds() const {
  std::optional<OnlineBoxConfigStruct> row = GetBoxConfigRandom();
  if (!row) return {};
  OnlineBoxReward reward = OnlineBoxRewardHandler(row->RewardAds);
  AnalyzeManager::Instance().OnlineBoxAdsNow(row->OnlineBoxID, reward.rewardNum);
  return reward;
}

OnlineBoxReward OnlineBoxManager::GetBoxRewardByOpenTime(int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Debug::LogError("No shelved supply box at " + std::to_string(index));
    return {};
  }
  // A copy, because erase destroys the element and the reward text and id are still needed after
  // it.
  OnlineBoxInfo box = list[index];
  list.erase(list.begin() + index);
  OnlineBoxReward reward = OnlineBoxRewardHandler(box.GetRewardTime());
  AnalyzeManager::Instance().OnlineBoxOpenTime(box.GetBoxId(), reward.rewardNum, false);
  return reward;
}

void OnlineBoxManager::UpdateOnlineBox() {
  for (OnlineBoxInfo& box : list) box.ReduceRemainderTime();
}

bool OnlineBoxManager::CheckCanOpenBox() const {
  for (const OnlineBoxInfo& box : list) {
    if (IsOpenTime(box)) return true;
  }
  return false;
}

std::string OnlineBoxManager::ToText(const std::vector<OnlineBoxInfo>& boxes) {
  std::vector<PrefsText::Record> records;
  for (const OnlineBoxInfo& box : boxes) {
    // The order must match the field indexes in FromText, and their number kBoxFields.
    records.push_back({std::to_string(box.GetBoxId()), std::to_string(box.GetBoxType()),
                       std::to_string(box.GetRemainderTime()), box.GetRewardTime(), box.GetRewardAds()});
  }
  return PrefsText::JoinRecords(records);
}

std::optional<std::vector<OnlineBoxInfo>> OnlineBoxManager::FromText(const std::string& text) {
  std::optional<std::vector<PrefsText::Record>> records = PrefsText::SplitRecords(kKey, text, kBoxFields);
  if (!records) return std::nullopt;
  std::vector<OnlineBoxInfo> boxes;
  for (const PrefsText::Record& fields : *records) {
    std::optional<int> id = Int(fields[0]), type = Int(fields[1]), seconds = Int(fields[2]);
    // One unreadable number rejects the whole text, so Init never takes over part of a shelf.
    if (!id || !type || !seconds) return std::nullopt;
    // The box's constructor raises negative seconds to 0, so such a record loads with its
    // countdown finished.
    boxes.emplace_back(*id, *type, *seconds, fields[3], fields[4]);
  }
  return boxes;
}

/*
 * Keeps the list of daily missions and moves each from running to finished to claimed. Init loads
 * the stored list or builds it from the table. After that SetMissionCount advances a mission by
 * its position, and reaching the target leads to FinishMissionStatus, which also counts one step
 * for the mission at All. Claiming only changes the status here and pays nothing. Changes stay in
 * memory until SaveDB is called.
 */
#include "meta/missions/DailyMissionManager.h"

#include <string>

#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageConfig.h"
#include "core/data/PrefsText.h"
#include "core/data/StoredState.h"
#include "core/framework/DateTime.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/levels/LevelRewardManager.h"
#include "services/AnalyzeManager.h"

namespace {

bool InTheMenus() { return GameGlobalData::GameState == "GAME_MAIN" || GameGlobalData::GameState == "GAME_SIGNIN"; }

constexpr std::size_t kMissionCount = static_cast<std::size_t>(MissionType::All);

// Counting addresses a mission by position, so mission n must sit at position n - 1, one per type.
bool EachMissionAtItsPosition(const std::vector<DailyMissionInfo>& missions) {
  if (missions.size() != kMissionCount) return false;
  for (std::size_t i = 0; i < missions.size(); ++i)
    if (missions[i].missionId != static_cast<int>(i) + 1) return false;
  return true;
}

}  // namespace

void DailyMissionManager::Init() {
  std::string text = engine::KeyValueStore::Default().GetString(kSaveKey, "");
  // An empty text is a fresh player; a damaged one was logged by FromText.
  std::optional<std::vector<DailyMissionInfo>> stored = FromText(text);
  if (stored && !stored->empty()) {
    _missions = std::move(*stored);
  } else {
    BuildFromTable();
  }
  _loaded = true;
}

void DailyMissionManager::SaveDB() {
  if (StoredState::CanSave(_loaded, "DailyMissionManager"))
    engine::KeyValueStore::Default().SetString(kSaveKey, ToText(_missions));
}

// Counts one step: with a target of 3, the third call finishes the mission. Type 0 would wrap to a
// huge position and is turned away by the size test; finished and claimed missions count no
// further.
void DailyMissionManager::SetMissionCount(MissionType type) {
  if (!LevelOpenFuncManager::Instance().IsOpenMission()) return;
  std::size_t position = static_cast<std::size_t>(type) - 1;
  if (position >= _missions.size()) return;
  DailyMissionInfo& mission = _missions[position];
  if (mission.status != kStatusRunning) return;
  if (++mission.curCount >= mission.defultCount) FinishMissionStatus(static_cast<int>(type));
}

void DailyMissionManager::FinishMissionStatus(int missionId) {
  DailyMissionInfo* mission = Find(missionId);
  if (mission) {
    AnalyzeManager::Instance().MissionFinish(missionId);
    // Set before counting for All: when All itself reaches its target, the nested call comes back
    // here, and only a status no longer running stops SetMissionCount from recursing without end.
    mission->status = kStatusFinished;
    SetMissionCount(MissionType::All);
    if (InTheMenus()) FnishShowTips();
  }
  // A second way to the final mission: if no other mission is still running, it is finished even
  // when its own count is short. If the counting above already finished it, the status test keeps
  // it from being reported twice.
  DailyMissionInfo* final = nullptr;
  for (DailyMissionInfo& each : _missions) {
    if (each.lastReward == 1) {
      final = &each;
    } else if (each.status == kStatusRunning) {
      return;
    }
  }
  if (final && final->status == kStatusRunning) {
    final->status = kStatusFinished;
    AnalyzeManager::Instance().MissionFinish(final->missionId);
  }
}

// True only while the reward waits: a claimed mission or an unknown id gives false, so the rows
// refuse a further claim.
bool DailyMissionManager::IsFinishMission(int missionId) const {
  for (const DailyMissionInfo& mission : _missions)
    if (mission.missionId == missionId) return mission.status == kStatusFinished;
  return false;
}

bool DailyMissionManager::HasFinishMissions() const {
  for (const DailyMissionInfo& mission : _missions)
    if (mission.status == kStatusFinished) return true;
  return false;
}

void DailyMissionManager::SetStatusByGetReward(int missionId) {
  if (DailyMissionInfo* mission = Find(missionId)) mission->status = kStatusClaimed;
}

// Starts the missions over in place. Gold is worked out again because it depends on the current
// level reward; diamonds and targets are kept. Rows are matched by position, not by id.
void DailyMissionManager::ResetMissions() {
  const std::vector<MissionConfigStruct>& rows = GameJson::MissionConfigJson;
  for (std::size_t i = 0; i < _missions.size(); ++i) {
    DailyMissionInfo& mission = _missions[i];
    mission.status = kStatusRunning;
    mission.curCount = 0;
    mission.showTips = 0;
    if (i < rows.size()) {
      mission.gold = GoldOf(rows[i]);
    } else {
      engine::Debug::LogWarning("MissionConfig has no row " + std::to_string(i + 1) + "; mission " +
                                std::to_string(mission.missionId) + " keeps its gold");
    }
  }
}

// Seconds to the next 05:00. At 04:30 the boundary is today's, giving 1800; at 05:00 sharp the
// hour is already above 4, so it is tomorrow's, giving 86400.
int DailyMissionManager::GetTime() const {
  DateTime now = DateTime::Now();
  DateTime day = now.Hour() > 4 ? now.AddSeconds(86'400) : now;
  DateTime boundary = day.Date().AddSeconds(5 * 3600);
  return static_cast<int>((boundary.Ticks() - now.Ticks()) / DateTime::TicksPerSecond);
}

void DailyMissionManager::FnishShowTips() {
  for (std::size_t i = 0; i < _missions.size(); ++i) {
    DailyMissionInfo& mission = _missions[i];
    if (mission.showTips > 0 || mission.status != kStatusFinished) continue;
    // Marked before the toast is sent, so a finish is announced once. Missions finished outside
    // the menus keep 0 here until the next call picks them up.
    mission.showTips = 1;
    const std::string& nameFormat = i < LanguageConfig::Task_Name.size() ? LanguageConfig::Task_Name[i] : "";
    std::string name = FillFirst(nameFormat, std::to_string(mission.defultCount));
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW",
                                                   {FillFirst(LanguageConfig::MissionFinish, name), 2.0f});
  }
}

std::string DailyMissionManager::ToText(const std::vector<DailyMissionInfo>& missions) {
  std::vector<PrefsText::Record> records;
  for (const DailyMissionInfo& mission : missions) {
    PrefsText::Record& record = records.emplace_back();
    for (int field : mission.Fields()) record.push_back(std::to_string(field));
  }
  return PrefsText::JoinRecords(records);
}

std::optional<std::vector<DailyMissionInfo>> DailyMissionManager::FromText(const std::string& text) {
  auto records = PrefsText::SplitIntRecords(kSaveKey, text, DailyMissionInfo::kFieldCount);
  if (!records) return std::nullopt;
  std::vector<DailyMissionInfo> missions;
  for (const std::vector<int>& record : *records) {
    std::array<int, DailyMissionInfo::kFieldCount> fields{};
    std::copy(record.begin(), record.end(), fields.begin());
    missions.push_back(DailyMissionInfo::FromFields(fields));
  }
  // An empty list passes this test, and Init then builds from the table just as it does for
  // nullopt.
  if (!missions.empty() && !EachMissionAtItsPosition(missions)) {
    engine::Debug::LogWarning(std::string("Stored ") + kSaveKey + " does not hold missions 1.." +
                              std::to_string(kMissionCount) + " in order; the missions are built again");
    return std::nullopt;
  }
  return missions;
}

// The fraction is dropped: a product of 125.5 pays 125.
int DailyMissionManager::GoldOf(const MissionConfigStruct& row) {
  return static_cast<int>(row.GoldReward * LevelRewardManager::Instance().GetNewLvReward());
}

void DailyMissionManager::BuildFromTable() {
  _missions.clear();
  // The rows must run from mission 1 upwards without gaps, since SetMissionCount finds a mission
  // by its position.
  for (const MissionConfigStruct& row : GameJson::MissionConfigJson) {
    _missions.push_back({row.MissionID, kStatusRunning, GoldOf(row), static_cast<int>(row.DiamondReward),
                         row.LastMission, 0, row.MissionCount, 0});
  }
}

// The pointer leads into _missions and holds only until the list is rebuilt; an unknown id gives
// null.
DailyMissionInfo* DailyMissionManager::Find(int missionId) {
  for (DailyMissionInfo& mission : _missions)
    if (mission.missionId == missionId) return &mission;
  return nullptr;
}

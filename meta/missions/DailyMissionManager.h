#pragma once
// The six daily missions: counted when the game reports an action, finished
// at their target (the final one once every other is finished), toasted in
// the menus, claimed once, and reset at the daily refresh. Stored as one text
// under "dailymission" when the game saves.

#include <optional>
#include <string>
#include <vector>

#include "core/data/records/MissionConfigStruct.h"
#include "core/framework/Singleton.h"
#include "meta/missions/DailyMissionInfo.h"
#include "meta/missions/MissionType.h"

class DailyMissionManager : public Singleton<DailyMissionManager> {
 public:
  static constexpr const char* kSaveKey = "dailymission";
  static constexpr int kStatusRunning = 0;
  static constexpr int kStatusFinished = 1;
  static constexpr int kStatusClaimed = 2;

  // Reads the stored missions; an empty or damaged text rebuilds them from the table.
  void Init();
  // Writes the missions; nothing before Init has run.
  void SaveDB();
  // Counts one step of that mission while the feature is open and the mission runs.
  void SetMissionCount(MissionType type);
  void FinishMissionStatus(int missionId);
  bool IsFinishMission(int missionId) const;
  bool HasFinishMissions() const;
  void SetStatusByGetReward(int missionId);
  const std::vector<DailyMissionInfo>& GetMissions() const { return _missions; }
  // The daily reset: every mission runs again from 0, gold at the current level reward.
  void ResetMissions();
  // Whole seconds from now to the next 05:00 device-local time.
  int GetTime() const;
  // Toasts every finished mission not yet toasted.
  void FnishShowTips();

  // The stored form: fields joined by ":", missions by ",".
  static std::string ToText(const std::vector<DailyMissionInfo>& missions);
  // The missions of a stored text; none, with a warning naming the key, when it does not parse.
  static std::optional<std::vector<DailyMissionInfo>> FromText(const std::string& text);

 private:
  friend class Singleton<DailyMissionManager>;
  DailyMissionManager() = default;

  static int GoldOf(const MissionConfigStruct& row);
  void BuildFromTable();
  DailyMissionInfo* Find(int missionId);

  std::vector<DailyMissionInfo> _missions;
  bool _loaded = false;
};

// The level rows, their scenes and their enemy plans.
#include <algorithm>
#include <set>

#include "core/data/GameJson.h"
#include "core/data/LevelConfigManager.h"
#include "core/data/TableLookups.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

// Rows are judged by their position: row i + 1 must hold level i + 1. Findings about one row carry
// its number counted from 1, while findings about a whole table carry row 0.
void ContentCheck::CheckLevels() {
  const auto& levels = GameJson::LevelConfigJson;
  const auto& scenes = GameJson::SceneConfigJson;
  RequireUnique("SceneConfig", scenes, "SceneId", [](const SceneConfigStruct& s) { return s.SceneId; });
  // The ids are gathered before the level loop so that each SceneId can be looked up. The set
  // folds duplicates together, so RequireUnique has to look at the table itself.
  std::set<int> sceneIds;
  for (const auto& scene : scenes) sceneIds.insert(scene.SceneId);
  if (!sceneIds.count(1))
    Report("SceneConfig", 0, "SceneId", "no scene 1, the scene of a level whose scene is missing");

  if (levels.size() < static_cast<std::size_t>(LevelConfigManager::kDrawnRows))
    Report("LevelConfig", 0, "",
           "holds " + std::to_string(levels.size()) + " rows; at least " +
               std::to_string(LevelConfigManager::kDrawnRows) + " are drawn from");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    int row = static_cast<int>(i) + 1;
    // The third row must carry LevelID 3. CheckLevelEnemies and NeedsOf pair levels with plans by
    // index, so a shifted row would be judged against another level's plan.
    if (level.LevelID != row)
      Report("LevelConfig", row, "LevelID", "is " + std::to_string(level.LevelID) + ", not the row's level");
    if (!sceneIds.count(level.SceneId))
      Report("LevelConfig", row, "SceneId", std::to_string(level.SceneId) + " is not a SceneId of SceneConfig");
    if (level.ChapterId < 1 || level.ChapterId > kChapterCount)
      Report("LevelConfig", row, "ChapterId", std::to_string(level.ChapterId) + " is not one of the 6 chapters");
    if (level.ColorId < 1) Report("LevelConfig", row, "ColorId", "must be 1 or more");
    if (level.attackRate <= 0) Report("LevelConfig", row, "attackRate", "must be above 0");
  }
  const auto& rewards = GameJson::LvRewardConfigJson;
  // Only a shortfall is a breach. Surplus reward rows are allowed, but the loop below still
  // requires gold from them.
  if (rewards.size() < levels.size())
    Report("LvReward", 0, "",
           "holds " + std::to_string(rewards.size()) + " rows for " + std::to_string(levels.size()) + " levels");
  for (std::size_t i = 0; i < rewards.size(); ++i)
    if (rewards[i].FirstWinGold <= 0) Report("LvReward", static_cast<int>(i) + 1, "FirstWinGold", "must be above 0");
}

// Plans belong to levels by index, not by LevelID. A plan past the last level is still checked,
// but it counts as having no boss, so its BossHp must be 0.
void ContentCheck::CheckLevelEnemies() {
  const auto& levels = GameJson::LevelConfigJson;
  const auto& plans = GameJson::LevelEnemyConfigJson;
  if (plans.size() < levels.size())
    Report("LevelEnemyConfig", 0, "",
           "holds " + std::to_string(plans.size()) + " rows for " + std::to_string(levels.size()) + " levels");
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const auto& plan = plans[i];
    int row = static_cast<int>(i) + 1;
    constexpr std::string_view table = "LevelEnemyConfig";
    if (i < levels.size() && plan.LevelID != levels[i].LevelID)
      Report(table, row, "LevelID",
             std::to_string(plan.LevelID) + " differs from LevelConfig row " + std::to_string(row));
    if (plan.WaveTypeFirst.empty() || plan.MaxLvEnemyNum < 1)
      Report(table, row, "WaveTypeFirst", "plans no enemy: the first round and MaxLvEnemyNum must not be empty");
    if (plan.TotalHp <= 0) Report(table, row, "TotalHp", "must be above 0");
    if (plan.MaxEnemyNum < 1) Report(table, row, "MaxEnemyNum", "must be 1 or more");
    if (plan.AutoEnemy < 0) Report(table, row, "AutoEnemy", "must not be negative");
    if (plan.MinLvEnemyNum > plan.MaxLvEnemyNum) Report(table, row, "MinLvEnemyNum", "is above MaxLvEnemyNum");
    if (plan.EnemyType.size() != plan.EnemyTypeRate.size())
      Report(table, row, "EnemyTypeRate", "must have one weight per EnemyType entry");
    int weights = 0;
    // Negative weights count as 0 instead of cancelling positive ones: {-5, 3} sums to 3 and
    // passes, {-5, 0} sums to 0 and is reported. With an empty EnemyType no weight is needed.
    for (int w : plan.EnemyTypeRate) weights += std::max(w, 0);
    if (!plan.EnemyType.empty() && weights <= 0) Report(table, row, "EnemyTypeRate", "weights must sum above 0");
    // Each list is paired with its field name so that the breach names the right column. A bad
    // type listed twice is reported twice.
    for (const auto& [field, types] :
         {std::pair{"WaveTypeFirst", &plan.WaveTypeFirst}, std::pair{"EnemyType", &plan.EnemyType}})
      for (int type : *types)
        if (!IsPlannedEnemyType(type))
          Report(table, row, field, "type " + std::to_string(type) + " lacks EnemyConfig rows " + EnemyIdsOf(type));
    std::string problem = EnemyTypeMaxProblem(plan.EnemyTypeMax);
    if (!problem.empty()) Report(table, row, "EnemyTypeMax", problem);

    // IsBoss does two jobs: nonzero marks a boss level, and the same number is the EnemyConfig id
    // looked up below. The index is tested first because plans can outnumber levels.
    bool boss = i < levels.size() && levels[i].IsBoss != 0;
    if (boss && plan.BossHp <= 0) Report(table, row, "BossHp", "a boss level needs the boss's hit points");
    if (!boss && plan.BossHp != 0) Report(table, row, "BossHp", "must be 0 on a level without a boss");
    if (boss) {
      const EnemyConfigStruct* bossRow = TableLookups::EnemyById(levels[i].IsBoss);
      // The null test must stay first, since the other two read the row. The breach is filed under
      // LevelConfig, where IsBoss stands; the row number fits both tables because they share the
      // index.
      if (!bossRow || bossRow->SkinValue != "BossFly" || bossRow->EnemyPosType != kBossFlyPosition)
        Report(
            "LevelConfig", row, "IsBoss",
            std::to_string(levels[i].IsBoss) + " is not an EnemyConfig row of the BossFly template at position type 3");
    }
  }
  // This depends on no single plan, so it runs once after the loop, even when there are no plans
  // at all.
  if (!IsPlannedEnemyType(kFallbackEnemyType))
    Report("EnemyConfig", 0, "EnemyID",
           "type 1, which replaces capped-out draws, lacks rows " + EnemyIdsOf(kFallbackEnemyType));
}

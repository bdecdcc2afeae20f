#pragma once
// The planned enemies of the battle about to start, built once per battle from
// the level's enemy row and then only read: the enemy manager spawns them in
// list order, and the list's length is the number of kills that wins.
//
// Every hit-point value is a whole multiple of the player's damage per shot,
// so the shots an enemy takes follow the table and not the upgrades.
//
// Ids: enemy type t owns the EnemyIDs 3t - 2, 3t - 1 and 3t, one per size class.

#include <map>
#include <utility>
#include <vector>

#include "combat/enemies/LevelEnemyInfo.h"
#include "core/data/records/LevelEnemyConfigStruct.h"
#include "core/framework/Singleton.h"

class LevelEnemyConfigManager : public Singleton<LevelEnemyConfigManager> {
 public:
  static constexpr int bossMaxDpsCount = 80;    // the boss never needs more of the player's shots
  static constexpr int kSecondRoundShare = 70;  // percent of TotalHp that the second round spends
  static constexpr int kMaxSnipers = 5;         // first-round snipers beyond this become riflemen
  static constexpr int kTypeRedraws = 100;

  // Builds enemyList and bossHp for the coming battle, with the player's
  // damage per shot and the unlocked level of the progress.
  void Init(const LevelEnemyConfigStruct& config);
  // The same with the damage per shot and the unlocked level given.
  void Build(const LevelEnemyConfigStruct& config, int playerDps, int unlockedLv);

  const std::vector<LevelEnemyInfo>& GetEnemyLvSizeList() const { return enemyList; }
  int GetBossHp() const { return bossHp; }

  LevelEnemyConfigStruct tempConfig;
  int totalHp = 0;
  int dps = 0;
  std::map<int, int> EnemyTypeMaxConfig;  // enemy type -> most entries of it
  std::vector<LevelEnemyInfo> enemyList;
  int bossHp = 0;  // 0: no boss
  int newGuideFirst = 2;
  int newGuideSecond = 2;

 private:
  friend class Singleton<LevelEnemyConfigManager>;
  LevelEnemyConfigManager() = default;

  void SetEnemyTypeMaxConfig();
  // Logs a draw table without types, or with types and weights of different lengths.
  void CheckDrawTable() const;
  // WaveTypeFirst [0]: the level has neither a first round nor a second.
  bool HasNoFirstRound() const;
  void SetBossHp();
  void NewGuide();
  void InitEnemyLvSizeList();
  void OneRound();
  void SetSecondRound(int budget, int maxCount);
  void SpreadLeftBudget(std::size_t firstAdded, int budget);
  // The kill range [low, high) of the last enemy-table row of `type`; {0, 0} without one.
  static std::pair<int, int> KillRange(int type, bool firstRound);
  // A random int in [low, high), or low on the level whose ranges are fixed.
  int DrawKills(std::pair<int, int> range) const;
  static int GetEnemySize(int kills);
  int GetLvAddDpsCount() const;
  int RandomEnemyType() const;
  int GetEnemyTypeByRandom() const;
  bool CheckLimitEnemyTypeCount(int type) const;
  int CountOfType(int type) const;
  void Append(int type, int lvSize, int hp, int kills);
};

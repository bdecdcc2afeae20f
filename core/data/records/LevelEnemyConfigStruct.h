#pragma once
// The enemy plan of one level; row i goes with LevelConfig row i.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

struct LevelEnemyConfigStruct {
  int ID = 0;
  int LevelID = 0;
  std::vector<int> EnemyType;             // types of the weighted draw
  std::vector<int> WaveTypeFirst;         // the fixed first round, one type per enemy
  std::vector<int> EnemyTypeRate;         // weights, parallel to EnemyType
  std::vector<std::string> EnemyTypeMax;  // "type|cap" entries ended by "-1"
  int AutoEnemy = 0;                      // enemies standing in cover at the start
  int MaxEnemyNum = 0;                    // most planned enemies alive at once
  int MaxLvEnemyNum = 0;                  // most planned enemies
  int MinLvEnemyNum = 0;                  // fewest planned enemies wanted
  int TotalHp = 0;                        // hit points of the planned enemies; 70 % feed the second round
  int BossHp = 0;                         // 0 = no boss

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("LevelID", LevelID);
    f("EnemyType", EnemyType);
    f("WaveTypeFirst", WaveTypeFirst);
    f("EnemyTypeRate", EnemyTypeRate);
    f("EnemyTypeMax", EnemyTypeMax);
    f("AutoEnemy", AutoEnemy);
    f("MaxEnemyNum", MaxEnemyNum);
    f("MaxLvEnemyNum", MaxLvEnemyNum);
    f("MinLvEnemyNum", MinLvEnemyNum);
    f("TotalHp", TotalHp);
    f("BossHp", BossHp);
  }
};

#pragma once
// One enemy: type t owns EnemyIDs 3t - 2 to 3t, one per size class.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

struct EnemyConfigStruct {
  int ID = 0;
  int EnemyID = 0;        // key; the first row of an id wins
  int EnemyPosType = 0;   // position type of its points: 1 ground, 2 raised, 3 boss flight
  int EnemyType = 0;      // kind, matched by the level enemy list (last row of a type wins)
  std::string SkinValue;  // enemy template name
  double DefenseValue = 0;
  double HealthValue = 0;
  double AttackValue = 0;  // damage of one hit on the player
  double SkillValue = 0;   // share of a patient's hit points a medic heals
  double HitRate = 0;      // chance 0..1 that a burst hurts
  double ShootInterval = 0;
  std::vector<int> FirstKillToDeadRate;   // [low, high) shots to kill in the first round
  std::vector<int> SecondKillToDeadRate;  // [low, high) shots to kill in the second round
  double BossMissileAtk = 0;              // boss missile damage
  double BossTommyAtk = 0;                // boss gun damage

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("EnemyID", EnemyID);
    f("EnemyPosType", EnemyPosType);
    f("EnemyType", EnemyType);
    f("SkinValue", SkinValue);
    f("DefenseValue", DefenseValue);
    f("HealthValue", HealthValue);
    f("AttackValue", AttackValue);
    f("SkillValue", SkillValue);
    f("HitRate", HitRate);
    f("ShootInterval", ShootInterval);
    f("FirstKillToDeadRate", FirstKillToDeadRate);
    f("SecondKillToDeadRate", SecondKillToDeadRate);
    f("BossMissileAtk", BossMissileAtk);
    f("BossTommyAtk", BossTommyAtk);
  }
};

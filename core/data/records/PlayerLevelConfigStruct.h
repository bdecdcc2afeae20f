#pragma once
// One upgrade level of fire power and hit points, keyed by `Level`.

#include "engine/core/Fields.h"

struct PlayerLevelConfigStruct {
  int ID = 0;
  int Level = 0;  // key; the highest is the maximum level
  double DefenseValue = 0;
  double HealthValue = 0;  // hit points added to the skin's
  int HealthCost = 0;      // gold for this hit-point level
  double AttackValue = 0;  // damage per shot before the gun's bonus
  int AttackCost = 0;      // gold for this fire-power level

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("Level", Level);
    f("DefenseValue", DefenseValue);
    f("HealthValue", HealthValue);
    f("HealthCost", HealthCost);
    f("AttackValue", AttackValue);
    f("AttackCost", AttackCost);
  }
};

#pragma once
// One enemy's table row and hit points.

#include "core/data/records/EnemyConfigStruct.h"

class EnemyEnityData {
 public:
  // Full hit points: `hp` times the assist's hit-point factor of this moment.
  void Init(int hp);
  // Heals while below full, never past it.
  void AddHp(float hp);
  float GetSkillValue() const { return static_cast<float>(CurEnemyConfig.SkillValue); }
  // Damage of one hit on the player: attack value x the level's attack buff x the assist's fire factor, truncated.
  int GetcareRate() const;
  int GetBossMissileCareRate() const;
  int GetBossTommyCareRate() const;

  EnemyConfigStruct CurEnemyConfig;
  float CurHp = 0;
  float CurAllHp = 0;
  bool IsDeath = false;
  int DeathHitTimes = 0;  // hits taken after death, plus the killing one

 private:
  static int CareRate(double attackValue);
};

/*
 * Applies the assist's win or fail factors to an enemy's numbers. Hit points are scaled once, at
 * Init, while damage is worked out afresh on each call, so a change of the assist in mid-fight
 * alters later damage but not health.
 */
#include "combat/enemies/EnemyEnityData.h"

#include <algorithm>

#include "combat/battle/CareManager.h"
#include "core/data/LevelConfigManager.h"

void EnemyEnityData::Init(int hp) {
  const CareManager& care = CareManager::Instance();
  const float factor = care.CareWinOrFail() == CareManager::kCareWin ? care.CareEnemyHpWin() : care.CareEnemyHpFail();
  CurHp = CurAllHp = factor * static_cast<float>(hp);
  DeathHitTimes = 0;
}

void EnemyEnityData::AddHp(float hp) {
  if (CurHp < CurAllHp) CurHp = std::clamp(CurHp + hp, 0.0f, CurAllHp);
}

int EnemyEnityData::CareRate(double attackValue) {
  const CareManager& care = CareManager::Instance();
  const float fire = care.CareWinOrFail() == CareManager::kCareWin ? care.CareEnemyFireWin() : care.CareEnemyFireFail();
  // Truncated only after all factors: 10 x 1.5 x 0.75 = 11.25 gives 11, and a product below 1
  // gives 0.
  return static_cast<int>(attackValue * LevelConfigManager::Instance().GetAttackBuff() * fire);
}

int EnemyEnityData::GetcareRate() const { return CareRate(CurEnemyConfig.AttackValue); }
int EnemyEnityData::GetBossMissileCareRate() const { return CareRate(CurEnemyConfig.BossMissileAtk); }
int EnemyEnityData::GetBossTommyCareRate() const { return CareRate(CurEnemyConfig.BossTommyAtk); }

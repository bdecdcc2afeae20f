/*
 * Folds the state of a running battle into one 64-bit FNV-1a hash and sums the battle up at its
 * end. Start seeds the hash and the clock, Update decides when Sample mixes in the combatants, and
 * Finish stops the sampling and reads the totals from the managers as they stand at that moment.
 * Line only formats such a result.
 */
#include "app/bot/BattleRecord.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/CostManager.h"

namespace bot {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Shifting takes the lowest byte first on any machine, so 0x01020304 goes in as 04, 03, 02, 01
// whatever its byte order.
void Mix(std::uint64_t& hash, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) {
    hash ^= (word >> (8 * i)) & 0xff;
    hash *= kFnvPrime;
  }
}
// Hashes the exact bits, so the smallest drift in a float changes the digest.
void Mix(std::uint64_t& hash, float value) { Mix(hash, std::bit_cast<std::uint32_t>(value)); }
void Mix(std::uint64_t& hash, const engine::Vector3& p) {
  Mix(hash, p.x);
  Mix(hash, p.y);
  Mix(hash, p.z);
}
void Mix(std::uint64_t& hash, const std::vector<engine::Ref<EnemyEnity>>& enemies) {
  for (const auto& enemy : enemies) {
    if (!enemy) continue;
    Mix(hash, enemy->transform()->position());
    Mix(hash, enemy->enemyData.CurHp);
  }
}

}  // namespace

void BattleRecord::Start() {
  running_ = true;
  startedAt_ = engine::Time::time;
  nextSample_ = startedAt_ + 1;
  digest_ = kFnvOffset;
}

void BattleRecord::Update() {
  if (!running_ || engine::Time::time < nextSample_) return;
  // Steps from the last mark, not from the current time: started at 10, a frame at 11.3 samples
  // and sets the next mark to 12, not 12.3.
  nextSample_ += 1;
  Sample();
}

void BattleRecord::Sample() {
  PlayerManager& player = PlayerManager::Instance();
  if (player.playerEnity) Mix(digest_, player.playerEnity->transform()->position());
  Mix(digest_, static_cast<std::uint32_t>(player.playerData.curHp));
  Mix(digest_, EnemyManager::Instance().GetEnemyEnities());
  Mix(digest_, EnemyManager::Instance().GetBossEnitys());
}

BattleRecord::Result BattleRecord::Finish(bool won) {
  running_ = false;
  const EnemyManager& enemies = EnemyManager::Instance();
  Result result;
  result.level = LevelManager::Instance().curSelectLv;
  result.won = won;
  result.seconds = engine::Time::time - startedAt_;
  result.kills = enemies.GetCurKillCount();
  result.headKills = enemies.GetHeadKillCount();
  result.gold = CostManager::Instance().battleGold;
  // A killing blow may leave the points below zero; the result then shows 0.
  result.hitPoints = std::max(PlayerManager::Instance().playerData.curHp, 0);
  result.digest = digest_;
  return result;
}

std::string BattleRecord::Line(const Result& r) {
  char line[192];
  std::snprintf(line, sizeof line,
                "Battle: level %d %s in %.1f s, %d kills, %d head kills, %.0f gold, %d hit points left, digest %016llx",
                r.level, r.won ? "won" : "lost", r.seconds, r.kills, r.headKills, r.gold, r.hitPoints,
                static_cast<unsigned long long>(r.digest));
  return line;
}

}  // namespace bot

#pragma once
// One planned enemy of a level: its enemy-table row, kind, size class, hit
// points and the number of the player's shots it was sized for.

class LevelEnemyInfo {
 public:
  LevelEnemyInfo(int enemyId, int enemyType, int enemyLvSize, int enemyHp, int nDPS)
      : enemyId(enemyId), enemyType(enemyType), enemyLvSize(enemyLvSize), enemyHp(enemyHp), nDPS(nDPS) {}

  int GetEnemyId() const { return enemyId; }
  int GetEnemyType() const { return enemyType; }
  int GetEnemyLvSize() const { return enemyLvSize; }
  int GetEnemyHp() const { return enemyHp; }
  int GetNDPS() const { return nDPS; }
  void AddEnemyHp(int newHp) { enemyHp += newHp; }

  bool operator==(const LevelEnemyInfo&) const = default;

  int enemyId;
  int enemyType;
  int enemyLvSize;  // 1, 2 or 3: tougher enemies have higher classes
  int enemyHp;
  int nDPS;
};

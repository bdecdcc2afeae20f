#pragma once
// The markers placed in a level scene's area object: where the player starts
// and takes cover, and where enemies spawn and take cover. Their positions are
// what counts; the fields are set in the editor.

#include <vector>

#include "combat/enemies/BarrierType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

// The position type of an enemy and of its points.
enum class EnemyType { Bottom = 1, Upper = 2, BossFly = 3 };

// The side toward which an enemy leans out of its cover point.
enum class DirectionType { Left = -1, Right = 1 };

// The side toward which the player leans out of a cover point.
enum class PlayerHideDirState { Left = -1, Right = 1 };

class PlayerStartPoint : public engine::Behaviour {};

// An authoring marker of an area; nothing reads it in the running game.
class DrawStartPoint : public engine::Behaviour {
 public:
  int AreaId = 0;

  void Reflect(engine::Fields& f) override { f("AreaId", AreaId); }
};

class PlayerHidePoint : public engine::Behaviour {
 public:
  PlayerHideDirState LeftOrRightId = PlayerHideDirState::Left;

  void Reflect(engine::Fields& f) override { f("LeftOrRightId", LeftOrRightId); }
};

class EnemyStartPoint : public engine::Behaviour {
 public:
  EnemyType enemyType = EnemyType::Upper;

  void Reflect(engine::Fields& f) override { f("EnemyType", enemyType); }
};

class EnemyHidePoint : public engine::Behaviour {
 public:
  bool hasEnemy = false;  // taken by an enemy
  BarrierType barrierType = BarrierType::None;
  EnemyType enemyType = EnemyType::Upper;
  DirectionType EnemyDirType = DirectionType::Left;
  bool hasWalkLook = false;                              // already a patrol partner
  std::vector<engine::Ref<engine::Transform>> bossPath;  // the boss's flight points

  void Reflect(engine::Fields& f) override {
    f("hasEnemy", hasEnemy);
    f("barrierType", barrierType);
    f("EnemyType", enemyType);
    f("EnemyDirType", EnemyDirType);
    f("hasWalkLook", hasWalkLook);
    f("bossPath", bossPath);
  }
};

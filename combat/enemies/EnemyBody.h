#pragma once
// On every hit collider of an enemy, and on the collider of a missile the
// player can shoot down: what the player's shot hit.

#include "combat/enemies/BodyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class EnemyEnity;
class MissileBullet;

class EnemyBody : public engine::Behaviour {
 public:
  void Reflect(engine::Fields& f) override;

  bool isHead = false;
  engine::Ref<EnemyEnity> ParentEnity;
  bool isDefence = false;  // a shield: the shot leaves a hole and does no damage
  bool IsMissileBullet = false;
  engine::Ref<MissileBullet> bullet;  // the missile this collider belongs to
  BodyType bodyType = BodyType::None;
};

/*
 * Binds the serialized names to the fields, which are plain data with no behaviour of their own.
 */
#include "combat/enemies/EnemyBody.h"

#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/MissileBullet.h"

void EnemyBody::Reflect(engine::Fields& f) {
  f("isHead", isHead);
  f("ParentEnity", ParentEnity);
  f("isDefence", isDefence);
  f("IsMissileBullet", IsMissileBullet);
  f("bodyType", bodyType);
  f("bullet", bullet);
}

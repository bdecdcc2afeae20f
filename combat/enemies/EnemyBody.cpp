#include "combat/enemies/EnemyBody.h"

#include "combat/enemies/EnemyEnity.h"

void EnemyBody::Reflect(engine::Fields& f) {
  f("isHead", isHead);
  f("ParentEnity", ParentEnity);
  f("isDefence", isDefence);
  f("IsMissileBullet", IsMissileBullet);
  f("bodyType", bodyType);
  // `bullet` is reflected once the missile component exists.
}

/*
 * Times the return of a hit particle to the enemy manager and drops the wait when the object is
 * disabled or destroyed.
 */
#include "combat/effects/HitEffect.h"

#include "combat/enemies/EnemyManager.h"
#include "core/framework/PluginExtensions.h"

void HitEffect::Init() {
  // Otherwise the previous showing's timer would recycle this one early.
  PluginExtensions::CancelGracefully(recycleTimer);
  recycleTimer = Timer::Register(
      DestoryTime, [this] { EnemyManager::Instance().RecyleHitEffet(gameObject()); }, nullptr, false, false, this);
}

void HitEffect::OnDisable() { Stop(); }

void HitEffect::OnDestroy() { Stop(); }

void HitEffect::Stop() {
  StopAllCoroutines();
  PluginExtensions::CancelGracefully(recycleTimer);
}

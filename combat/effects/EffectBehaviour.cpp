/*
 * Runs the life of one effect copy: Awake caches its renderers and joins the pool, Update counts
 * the showing, and the end either destroys the object or hides it for EffectManager::GetEffect to
 * hand out again.
 */
#include "combat/effects/EffectBehaviour.h"

#include <cmath>

#include "combat/effects/EffectManager.h"
#include "combat/effects/SortingOrders.h"
#include "engine/core/Time.h"

void EffectBehaviour::Awake() {
  _particleSystem = GetComponent<engine::ParticleSystem>();
  for (auto* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    _renderers.emplace_back(SortingOrders::ParticleRenderer(*system));
  }
  for (auto* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) _sprRenderers.emplace_back(sprite);
  if (!isDestroy) EffectManager::Instance().Add(effectOrder, this);
}

void EffectBehaviour::Update() {
  _timer += engine::Time::deltaTime;
  if (_timer < deathtimer) return;
  if (isDestroy) {
    engine::Object::Destroy(gameObject());
  } else {
    Clean();
  }
}

void EffectBehaviour::Clean() {
  Stop();
  // Reactivating does not run Awake again, so an old clock value would end the next showing on its
  // first Update.
  _timer = 0;
  gameObject()->SetActive(false);
}

void EffectBehaviour::Stop() {
  if (_particleSystem) _particleSystem->Stop(true);
}

void EffectBehaviour::SetParent(engine::Transform* parent) {
  transform()->SetParent(parent, true);
  if (!parent) return;
  // The cast drops the fraction, so a local z of 2.9 raises by 2. The raise is added to the
  // current orders, so repeated calls add up.
  int raise = static_cast<int>(parent->localPosition().z);
  for (const auto& renderer : _renderers) {
    if (renderer) renderer->sortingOrder += raise;
  }
  for (const auto& sprite : _sprRenderers) {
    if (sprite) sprite->sortingOrder += raise;
  }
}

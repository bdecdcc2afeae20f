/*
 * Loads one template per spawner and serves Spawn from it: a hidden copy is reused first, then a
 * new one is made while the count is below the cap, and otherwise nothing shows. New copies join
 * the pool in their own Awake under effectOrder, which must equal _order for this spawner to find
 * them again.
 */
#include "combat/effects/EffectSpawners.h"

#include "combat/effects/EffectBehaviour.h"
#include "combat/effects/EffectManager.h"
#include "core/framework/TextFormat.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"

EffectSpawner::EffectSpawner(std::string order, int countMax)
    : _order(std::move(order)), _resPath(FillFirst(kResPath, _order)), _countMax(countMax) {
  _parent = UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_85);
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      _resPath, 0,
      [this, alive = std::weak_ptr<char>(_lifetime)](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        if (alive.expired() || !info || !_parent) return;
        ++_count;
        // The layer keeps the template's bundle for the run.
        _loadObj = info->Require<engine::Template>(_parent.get());
        if (!_loadObj || !_loadObj->root()) engine::Debug::LogError("Effect template did not load: " + _resPath);
      });
}

void EffectSpawner::Spawn(const engine::Vector3& pos, const engine::Vector3&) {
  if (EffectBehaviour* free = EffectManager::Instance().GetEffect(_order)) {
    free->gameObject()->SetActive(true);
    free->transform()->SetPosition(pos);
    free->transform()->SetLocalScale(engine::Vector3::one * free->scaleSize);
    return;
  }
  // A request made before the template has arrived is dropped, not queued. With a cap of 10 the
  // loaded template makes _count 1, so 9 copies pass.
  if (_count >= _countMax || !_loadObj || !_loadObj->root()) return;
  ++_count;
  engine::GameObject* copy = engine::Object::Instantiate(_loadObj->root());
  auto* effect = copy->GetComponent<EffectBehaviour>();
  float scale = effect ? effect->scaleSize : 1;
  copy->transform()->SetLocalScale(engine::Vector3::one * scale);
  if (effect) {
    // Also raises the copy's sorting orders by the layer's z. Reused copies skip this, so the
    // raise is applied once.
    effect->SetParent(_parent.get());
  } else {
    copy->transform()->SetParent(_parent.get(), true);
  }
  copy->transform()->SetPosition(pos);
}

void EffectSpawner::Clean() {
  EffectManager::Instance().Destroy({_order});
  _count = 0;
}

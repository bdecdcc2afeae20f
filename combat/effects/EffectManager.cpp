/*
 * Joins callers that want an effect to its reusable copies. Callers fetch a spawner by numeric key
 * from the table Init fills, and the spawner asks GetEffect for a hidden copy by name. Copies
 * enter the pools through Add, called from their own Awake. Both lookups answer null when nothing
 * fits.
 */
#include "combat/effects/EffectManager.h"

#include "combat/effects/EffectSpawners.h"
#include "core/data/EffectConfig.h"

void EffectManager::Init() {
  AddEffAction(EffectConfig::FLYHITEFF, std::make_shared<FlyHitEff>());
  AddEffAction(EffectConfig::FLYDEATHEFF, std::make_shared<FlyDeathEff>());
  AddEffAction(EffectConfig::BODYDEATHEFF, std::make_shared<BossBodyDeathEff>());
  AddEffAction(EffectConfig::OBSHITEFF, std::make_shared<BossObsHitEff>());
  AddEffAction(EffectConfig::eff_posui_lubian, std::make_shared<WaterHorseEff>("eff_posui_lubian"));
  AddEffAction(EffectConfig::eff_posui_xiangzi, std::make_shared<WaterHorseEff>("eff_posui_xiangzi"));
  AddEffAction(EffectConfig::eff_posui_zhulan, std::make_shared<WaterHorseEff>("eff_posui_zhulan"));
}

void EffectManager::AddEffAction(unsigned key, std::shared_ptr<IEffectAction> action) {
  // A second Init therefore builds spawners that are dropped at once; their load callbacks find
  // the lifetime expired and do nothing.
  _effDic.try_emplace(key, std::move(action));
}

IEffectAction* EffectManager::GetEffAction(unsigned key) const {
  auto found = _effDic.find(key);
  return found == _effDic.end() ? nullptr : found->second.get();
}

void EffectManager::Add(const std::string& order, EffectBehaviour* effect) { _poolDic[order].emplace_back(effect); }

EffectBehaviour* EffectManager::GetEffect(const std::string& order) const {
  auto found = _poolDic.find(order);
  if (found == _poolDic.end()) return nullptr;
  for (const auto& effect : found->second) {
    // Being inactive is the only mark of a free copy, so activating one is what takes it out of
    // reach.
    if (effect && !effect->gameObject()->activeSelf()) return effect.get();
  }
  return nullptr;
}

void EffectManager::Destroy(const std::vector<std::string>& orders) {
  for (const std::string& order : orders) {
    auto found = _poolDic.find(order);
    if (found == _poolDic.end()) continue;
    for (const auto& effect : found->second) {
      if (effect) engine::Object::Destroy(effect->gameObject());
    }
    // The name stays as a key with an empty list, ready for copies that register later.
    found->second.clear();
  }
}

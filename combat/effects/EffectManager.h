#pragma once
// The pools of effect objects by effect name and the effect spawners by the
// keys of EffectConfig. Every registered effect stays in its name's list,
// showing or free, until Destroy is called for the name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/EffectBehaviour.h"
#include "combat/effects/IEffectAction.h"
#include "core/framework/Singleton.h"

class EffectManager : public Singleton<EffectManager> {
 public:
  // Registers the spawners under their keys (each loads its template).
  void Init();
  // The first registration of a key stays.
  void AddEffAction(unsigned key, std::shared_ptr<IEffectAction> action);
  IEffectAction* GetEffAction(unsigned key) const;
  void Add(const std::string& order, EffectBehaviour* effect);
  // The first free (inactive) effect of that name, in registration order; none when all show.
  EffectBehaviour* GetEffect(const std::string& order) const;
  // Destroys every effect of the names, showing or free, and empties their lists.
  void Destroy(const std::vector<std::string>& orders);

  std::map<std::string, std::vector<engine::Ref<EffectBehaviour>>> _poolDic;
  std::map<unsigned, std::shared_ptr<IEffectAction>> _effDic;

 private:
  friend class Singleton<EffectManager>;
  EffectManager() = default;
};

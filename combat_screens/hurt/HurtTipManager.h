#pragma once
// The hurt arrows: a small growing pool under the battle HUD and at most one
// arrow per attacking enemy at a time. The template loads once at start-up;
// the arrows are made when the HUD first registers and kept for the run.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat_screens/hurt/HurtTipComponent.h"
#include "core/framework/Singleton.h"
#include "engine/core/Transform.h"

class HurtTipManager : public Singleton<HurtTipManager> {
 public:
  using EnemyFinder = std::function<engine::Transform*(const std::string& instanceId)>;

  const std::string path = "Assets.Project.Prefabs.HurtTip.hurtTip.prefab";
  static constexpr int kInitCount = 5;

  // Requests the arrow template; it arrives on a later frame.
  void Init();
  // The HUD's arrow parent; makes the first arrows (once the template is in; before, they are made as needed).
  void CreateObj(engine::Transform* parent);
  // An arrow toward the attacker unless one already shows for it.
  void ShowHurtTip(const std::string& instanceId);
  void RecycleHurtTip(const std::string& srtId);
  // The first idle arrow, or a new one added to the pool.
  HurtTipComponent* GetHurtTipComponent();

  // The living enemy of that instance id, or null: `findEnemy` when set, else the enemy list.
  engine::Transform* FindEnemy(const std::string& instanceId) const;

  EnemyFinder findEnemy;  // unset in the game
  engine::Ref<HurtTipComponent> hurtTipComponent;
  std::vector<engine::Ref<HurtTipComponent>> list;
  int initCount = kInitCount;
  engine::Ref<engine::Transform> parent;
  std::map<std::string, engine::Ref<HurtTipComponent>> curUseDic;

 private:
  friend class Singleton<HurtTipManager>;
  HurtTipManager() = default;

  void OnTemplateLoaded(engine::GameObject* copy);
  HurtTipComponent* CreateComponentObj();
};

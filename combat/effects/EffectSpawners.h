#pragma once
// The effect spawners: each shows one kind of pooled effect at a world
// position, reusing a free copy before making a new one, up to a cap. They
// differ only in the effect's name and the cap. The loaded template counts
// towards the cap, so COUNT_MAX - 1 copies are made until the first Clean.
// Only the position-and-scale Spawn shows anything; the scale asked for is
// not applied, every copy taking its own scaleSize.

#include <memory>
#include <string>

#include "combat/effects/IEffectAction.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"

class EffectSpawner : public IEffectAction {
 public:
  static constexpr const char* kResPath = "Assets.Project.Prefabs.Effect.{0}.prefab";

  // Starts loading the template at once.
  EffectSpawner(std::string order, int countMax);

  void Spawn(const engine::Vector3&, const engine::Color&) override {}
  void Spawn(const engine::Vector3&) override {}
  void Spawn(const engine::Vector3& pos, const engine::Vector3& scale) override;
  void Spawn(const engine::Vector3&, const engine::Vector3&, int) override {}
  // Destroys every copy, showing or free, and starts the count again.
  void Clean() override;
  void Spawn(const engine::Vector3&, const engine::Vector3&, const engine::Quaternion&) override {}

  const std::string _order;  // the effect's name and pool name
  const std::string _resPath;
  engine::Ref<engine::Transform> _parent;  // scene layer 85
  int _count = 0;
  const int _countMax;
  std::shared_ptr<engine::Template> _loadObj;

 private:
  // The template's answer comes on a later frame; a spawner gone by then is not touched.
  std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

class FlyHitEff : public EffectSpawner {
 public:
  static constexpr int COUNT_MAX = 10;
  FlyHitEff() : EffectSpawner("Eff_Mi28_hit", COUNT_MAX) {}
};

class FlyDeathEff : public EffectSpawner {
 public:
  static constexpr int COUNT_MAX = 10;
  FlyDeathEff() : EffectSpawner("Eff_Mi28_death", COUNT_MAX) {}
};

class BossBodyDeathEff : public EffectSpawner {
 public:
  static constexpr int COUNT_MAX = 10;
  BossBodyDeathEff() : EffectSpawner("Eff_Mi28_daodan_death", COUNT_MAX) {}
};

class BossObsHitEff : public EffectSpawner {
 public:
  static constexpr int COUNT_MAX = 20;
  BossObsHitEff() : EffectSpawner("Eff_Mi28_daodan_hit", COUNT_MAX) {}
};

// The breaking effects of obstacles, in the folder WaterHorse of the effect templates.
class WaterHorseEff : public EffectSpawner {
 public:
  static constexpr int COUNT_MAX = 10;
  static constexpr const char* prefixPath = "WaterHorse.";
  explicit WaterHorseEff(const std::string& orderPath) : EffectSpawner(prefixPath + orderPath, COUNT_MAX) {}
};

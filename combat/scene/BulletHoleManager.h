#pragma once
// The pool of bullet holes: 16 made at start-up under scene layer 85 and
// handed out in turn, the oldest taken again when all are showing.

#include <string>
#include <vector>

#include "combat/scene/BulletHole.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class BulletHoleManager : public Singleton<BulletHoleManager> {
 public:
  const std::string path = "Assets.Project.Prefabs.Bullet.BulletHole.prefab";
  static constexpr int initCount = 15;  // copies made in addition to the first

  // Empties the pool and loads the template.
  void Init();
  // Shows the next hole at `position`, attached to `parent`, facing the player.
  void GetBulletHole(const engine::Vector3& position, engine::Transform* parent);
  // Parks every hole (nothing when the pool is empty).
  void RecyclyBulletHole();

  int curId = 0;
  engine::Vector3 faraway{10000, 10000, 10000};
  std::vector<engine::Ref<BulletHole>> bulletHoleList;

 private:
  friend class Singleton<BulletHoleManager>;
  BulletHoleManager() = default;

  void OnTemplateLoaded(engine::GameObject* first);
};

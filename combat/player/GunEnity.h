#pragma once
// The component on every gun template: its muzzle and ejection points (set in
// the template) and, once built for a battle, its id, gun row, muzzle flash
// and hidden tracer template.

#include "combat/scene/BulletProjectile.h"
#include "combat/scene/MuzzleFlashes.h"
#include "core/data/records/GunConfigStruct.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

class GunEnity : public engine::Behaviour {
 public:
  int GunId = 0;
  engine::Ref<engine::Transform> FirePos;         // muzzle point
  engine::Ref<engine::Transform> BulletShellPos;  // ejection point
  engine::Ref<MuzzleFlashes> MuzzleFire;
  engine::Ref<BulletProjectile> BulletEnity;
  GunConfigStruct GunData;

  void Reflect(engine::Fields& f) override {
    f("GunId", GunId);
    f("FirePos", FirePos);
    f("BulletShellPos", BulletShellPos);
  }
};

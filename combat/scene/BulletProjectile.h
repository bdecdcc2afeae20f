#pragma once
// The player's tracer: flies from the gun's muzzle to the aim's hit point at
// `Speed` and hands itself back to the player's pool on arrival. Pooled per
// `BulletName` by PlayerManager.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/TrailRenderer.h"

class BulletProjectile : public engine::Behaviour {
 public:
  static constexpr float kArriveDistance = 0.1f;  // metres from the hit point that count as arrived

  // Trail on, then the flight toward `hit`'s point.
  void StartMoveToTarget(const engine::RaycastHit& hit);

  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("Speed", Speed);
    f("BulletName", BulletName);
    f("BulletTime", BulletTime);
    f("trailRenderer", trailRenderer);
  }

  float Speed = 0;         // metres per second of game time; set from the gun
  std::string BulletName;  // the gun row's BulletName: the pool's key
  float BulletTime = 0;    // the gun row's BulletSpawnTime
  engine::Ref<engine::TrailRenderer> trailRenderer;  // optional
  engine::RaycastHit TargetHitInfo;
  bool isStartMove = false;
};

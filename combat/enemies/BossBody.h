#pragma once
// One destructible part of the boss helicopter (a missile pod or the gun
// pod): its own hit points and bar, an optional weak-point marker, and the
// wreckage that falls when it is destroyed.

#include "combat/effects/IEffectAction.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

class BossBody : public engine::Behaviour {
 public:
  static inline const char* const kExplode = "enemy_explode5";

  // Whole again with `hp` hit points.
  void InitSetValue(float hp);
  // Takes `atk` off the part; answers what it took, at most what it had left.
  float HitHurt(float atk);
  // The part is destroyed: its bar and weak-point marker go, it explodes. Once per life.
  void Death();
  // Shows the weak-point marker when the part has one and still stands.
  void ShowWeakness();

  void Reflect(engine::Fields& f) override {
    f("Point", Point);
    f("tran_weaks", tran_weaks);
    f("isWeakness", isWeakness);
    f("rigidbody", rigidbody);
  }

  float bodyDefultHp = 0;
  float curHp = 0;
  bool IsDeath = false;
  engine::Ref<engine::Transform> Point;       // anchor of the part's hit-point bar
  engine::Ref<engine::Transform> tran_weaks;  // anchor of the weak-point marker
  bool isWeakness = false;
  engine::Ref<engine::Rigidbody> rigidbody;  // the inactive wreckage template
  IEffectAction* deathEff = nullptr;

 private:
  void DropWreckage();
};

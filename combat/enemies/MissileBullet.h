#pragma once
// The rocket of the rocket soldier and the boss helicopter's missile. It
// flies a Catmull-Rom path to its target in its flight time, growing or
// shrinking as it goes and facing the target, optionally with the HUD's
// incoming-rocket marker. It explodes once per launch, at the path's end, at
// its trigger's first contact with anything not on the enemy layer, or when
// the player shoots it down: the blast, a camera shake, the thrown-weapon
// token given back and the grenade marker hidden. Only the first two reach
// the damage test, which runs the firing enemy's damage action when the
// player still holds the cover point it was aimed at: in cover or not.
//
// Its path pauses with the battle. A missile destroyed in flight stops its
// tweens and gives the token back.

#include <functional>
#include <span>

#include "combat/effects/IEffectAction.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class MissileBullet : public engine::Behaviour {
 public:
  static constexpr int kPathSamples = 10;   // per segment
  static constexpr float kOnTarget = 0.1f;  // metres, inclusive
  static inline const char* const kExplode = "enemy_explode5";

  void StartMissileMove(std::function<void()> damageAction, const engine::Vector3& target,
                        std::span<const engine::Vector3> path, float startScale, float endScale, bool showTips,
                        float flightTime);
  // Shot down by the player, or the boss has died: explodes without the damage test.
  void BulletHit();
  // The battle's pause holds the flight.
  void PauseBomb();
  void ResumeBomb();

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("obj_flyParticle", obj_flyParticle);
    f("aniTime", aniTime);
  }

  bool isArrive = true;  // no flight under way
  std::function<void()> damgeAction;
  engine::Ref<engine::GameObject> obj_flyParticle;  // the exhaust
  engine::Tween tweenPath;
  IEffectAction* deathEff = nullptr;  // the blast
  engine::Vector3 targetPos;
  bool isShowTips = false;  // the HUD's incoming-rocket marker rides with it
  float aniTime = 3.5f;     // seconds of flight

 private:
  // The blast, once per launch; the damage test only for a path end or a contact.
  void Explode(bool withDamageTest);
  void StopTweens();
};

#pragma once
// The grenadier's grenade. Thrown with one push toward its target, it lands
// at its first collision (or 1.5 s after the throw), ticks with the mine
// warning for 3 s and explodes: the blast, a camera shake, the thrown-weapon
// token given back, the grenade marker hidden, and the firing enemy's damage
// action only when the player still holds the cover point it was thrown at.
// Whatever the state of the player, cover does not help.
//
// Its timers pause with the battle, the fuse of a grenade that lands during a
// pause too. A grenade recycled or destroyed before its blast gives the token
// back and hides the marker, so a throw never keeps the token.

#include <functional>
#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

class NpcBomb : public engine::Behaviour {
 public:
  static constexpr float kNearThrow = 10;  // metres: below it a low, slow lob
  static constexpr float kNearFlightFactor = 1.5f;
  static constexpr float kFarFlightFactor = 2.8f;
  static constexpr float kPushScale = 100;
  static constexpr float kNearUpForce = 100;
  static constexpr float kFarUpForce = 300;
  static constexpr float kSpin = 50;  // torque about each axis
  static constexpr float kLandingSeconds = 1.5f;
  static constexpr float kFuseSeconds = 3;
  static constexpr float kBlastDepth = 3;  // a blast further below the player is raised to the player's height
  static constexpr float kBlastSeconds = 3;
  static constexpr float kOnTarget = 0.1f;  // metres between the player's cover point and the target
  static inline const char* const kMineTip = "enemy_mineTip";
  static inline const char* const kExplode = "enemy_explode5";

  void StartBombMove(std::function<void()> damageAction, const engine::Vector3& target);
  // The battle's pause: the warning sound stops and both timers hold.
  void PauseBomb();
  void ResumeBomb();
  // Stops and hides the grenade (the win).
  void RecycleBomb();

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("CurRigidbody", CurRigidbody);
    f("Explosion_obj", Explosion_obj);
  }

  engine::Ref<engine::Rigidbody> CurRigidbody;
  float dis = 0;  // throw distance
  float v = 0;    // forward push
  bool isArrive = false;
  std::function<void()> damgeAction;
  engine::Vector3 targetPos;
  std::shared_ptr<Timer> recycleTimer;  // the fuse, from landing to the blast
  std::shared_ptr<Timer> delayTimer;    // the landing, 1.5 s after the throw
  engine::Ref<engine::GameObject> Explosion_obj;

 private:
  void Arrive();
  void Explode();
  void CancelTimers();
  // A throw that ends without its blast gives the token back.
  void ReleaseToken();

  bool _holdsToken = false;
  bool _paused = false;
};

/*
 * Flies a battle coin in two phases: physics throws it from the start point, then after kThrowTime
 * a timer calls Home, which steers it to the counter with a tween. The shared arg travels through
 * both phases, and its callback runs once the homing ends. Clean can cut in at either phase, so it
 * has to stop the timer as well as the tweens.
 */
#include "combat_screens/rewards/FloatBattleGold.h"

#include "combat/scene/CameraManager.h"
#include "combat_screens/rewards/FloatItemMgr.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Vector3;

namespace {
constexpr float kLift = 4;
constexpr float kMinReach = 0.5f;
constexpr float kMaxReach = 1;
constexpr int kForceHigh = 300;
constexpr int kForceLow = 250;
}  // namespace

void FloatBattleGold::Reflect(engine::Fields& f) { f("rigidbody", rigidbody); }

void FloatBattleGold::Moving(float angle, const Arg& arg) {
  engine::Transform* t = transform();
  t->SetLocalScale(Vector3::one * kThrowScale);
  t->SetPosition(arg->start);
  float radians = angle * engine::Mathf::Deg2Rad;
  Vector3 forward(std::sin(radians), 0, std::cos(radians));
  // Aim minus start is 4 up and 0.5 to 1 sideways, so at a force of 300 the coin gets 1200 upward
  // and 150 to 300 outward along its angle.
  Vector3 aim = arg->start + forward * engine::Random::Range(kMinReach, kMaxReach) + Vector3(0, kLift, 0);
  if (engine::Rigidbody* body = rigidbody.get()) {
    body->SetIsKinematic(false);
    // The bounds go high then low, so the throw always takes the high one.
    body->AddForce((aim - arg->start) * static_cast<float>(engine::Random::Range(kForceHigh, kForceLow)));
  }
  PluginExtensions::CancelGracefully(_throwTimer);
  _throwTimer = Timer::Register(
      kThrowTime, [this, arg] { Home(arg); }, nullptr, false, false, this);
}

void FloatBattleGold::Home(const Arg& arg) {
  // Kinematic again, or gravity and the leftover speed would fight the positions set below.
  if (engine::Rigidbody* body = rigidbody.get()) body->SetIsKinematic(true);
  engine::Transform* t = transform();
  // The duration is fixed here from the distance to arg->end, so 70 units take 2 s. The scale
  // tween serves as the clock: the coin arrives when it ends, however near the counter it has
  // come.
  float time = Vector3::Distance(t->position(), arg->end) / kHomeSpeed;
  engine::Tweens::Scale(t, 1, time)
      .OnUpdate([t, arg] {
        Vector3 target;
        if (LiveTarget(*arg, target)) {
          t->SetPosition(Vector3::Lerp(t->position(), target, engine::Time::deltaTime * kSteer));
        }
      })
      .OnComplete([this, arg] {
        if (arg->onComplete) arg->onComplete();
        Clean();
      });
}

// The counter and the coin are seen by different cameras, so the point goes through the screen,
// which both share; the depth is replaced by kTargetDepth. Also false once the counter is gone,
// and the coin then holds its place for that frame.
bool FloatBattleGold::LiveTarget(const FloatItemArg& arg, Vector3& target) {
  engine::Camera* uiCamera = UIViewManager::Instance().mainCamera();
  engine::Camera* battleCamera = CameraManager::Instance().MainCamera.get();
  engine::Transform* counter = arg.endTran.get();
  if (!uiCamera || !battleCamera || !counter) return false;
  Vector3 screen = uiCamera->WorldToScreenPoint(counter->position());
  target = battleCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, kTargetDepth));
  return true;
}

void FloatBattleGold::Clean() {
  // Without this a coin cleaned during its throw would start homing from the pool, or in its next
  // flight.
  PluginExtensions::CancelGracefully(_throwTimer);
  FloatItem::Clean();
}

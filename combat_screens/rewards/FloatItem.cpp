/*
 * Holds the flights shared by the reward kinds. Each flight chains tweens on the item's transform
 * and ends in Arrive, which reports the landing and cleans the item; the subclass's OnRecycle then
 * returns it to its pool.
 */
#include "combat_screens/rewards/FloatItem.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "services/VibrateUtil.h"

using engine::Vector3;
namespace Tweens = engine::Tweens;

Vector3 FloatItem::Direction(float angle) { return engine::Quaternion::Euler(0, 0, angle) * Vector3::up; }

void FloatItem::Clean() {
  Tweens::Kill(transform());
  BaseItem::Clean();
  // Last, because the pool may hand the item out again from here on; it must already be still and
  // hidden.
  OnRecycle();
}

void FloatItem::Moving(float angle, const Arg& arg, float scale) {}

float FloatItem::FlyTime(const Vector3& end) const {
  // At 28 units the base time is 2 s, so items of one spawn land between 1.7 and 2.3 s instead of
  // all together.
  return Vector3::Distance(transform()->position(), end) / kFlySpeed + engine::Random::Range(-kFlyJitter, kFlyJitter);
}

void FloatItem::Arrive(const Arg& arg) {
  if (arg->onComplete) arg->onComplete();
  Clean();
  VibrateUtil::Medium();
}

void FloatItem::BurstAndFlyIn(float angle, const Arg& arg) {
  engine::Transform* t = transform();
  t->SetPosition(arg->start);
  float radius = engine::Random::Range(kMinBurst, arg->circleRadius);
  Tweens::Move(t, arg->start + Direction(angle) * radius, kBurstTime)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this, t, arg] {
        // Measured only now, from where the burst ended.
        float time = FlyTime(arg->end);
        Tweens::Scale(t, kArriveScale, time);
        Tweens::Move(t, arg->end, time).OnComplete([this, arg] { Arrive(arg); });
      });
}

void FloatItem::RingAndFlyIn(float angle, const Arg& arg) {
  engine::Transform* t = transform();
  t->SetPosition(arg->start);
  float radius = engine::Random::Range(kMinBurst, arg->circleRadius);
  Tweens::Move(t, arg->end + Direction(angle) * radius, kBurstTime)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this, t, arg] {
        float time = FlyTime(arg->end);
        // The move to the item's own position changes nothing and serves as the hold before the
        // flight in.
        Tweens::CreateSequence()
            .Append(Tweens::Move(t, t->position(), kHoldTime))
            .Append(Tweens::Move(t, arg->end, time))
            .AppendCallback([this, arg] { Arrive(arg); });
      });
}

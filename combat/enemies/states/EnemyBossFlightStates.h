#pragma once
// The boss's flight states:
//   EnemyShowUpMove     the entrance: from its start point to 2 m below its cover point, 2 m above it and onto
//                       it (2 s, 1 s, 1 s), facing the player; the animator's "Blend" follows how near it is to
//                       the end of its cover point's flight path. On arrival the HUD shows the boss bar.
//   EnemyBossSquatIdle  the hover between attacks: 1.6 s, then the next attack and a turn to the player's cover.
//   EnemyBossFlyDead    death: 1 s later it records None and stays.
//   EnemyDefeatMove     its Run: back over its cover point in 1 s, then the hover.
// The entrance is a tween, so a paused battle does not hold it; the rest count the machine's time.

#include <algorithm>
#include <cmath>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/states/EnemyBossStateBase.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace MerrowGames::Framework::Fsm {

// 0 far from the end of the flight path, 1 at its last point; 1 when its last stretch has no length.
inline float BossPathBlend(const EnemyHidePoint& point, const engine::Vector3& bossPosition) {
  static constexpr float kNoLength = 1e-4f;
  const auto& path = point.bossPath;
  if (path.size() < 2 || !path[path.size() - 1] || !path[path.size() - 2]) return 1;
  const engine::Vector3 last = path.back()->position();
  const float distance = engine::Vector3::Distance(last, path[path.size() - 2]->position());
  if (distance < kNoLength) return 1;
  return std::clamp((distance - engine::Vector3::Distance(bossPosition, last)) / distance, 0.0f, 1.0f);
}

template <class T>
class EnemyShowUpMove : public EnemyBossStateBase<T> {
 public:
  static constexpr float kOffset = 2;  // metres below, then above, the cover point
  static constexpr float kRiseSeconds = 2;
  static constexpr float kOverSeconds = 1;
  static constexpr float kSettleSeconds = 1;

  void OnEnter(IFsm<T>& fsm) override {
    EnemyBossFly* boss = this->boss.get();
    if (!boss) return;
    engine::Transform* t = boss->transform();
    t->LookAt(PlayerTarget::BodyPosition());
    point = boss->walkHidePoint;
    if (!point) {
      engine::Debug::LogError("The boss " + boss->GetInstanceId() + " has no cover point to fly to");
      return;
    }
    if (point->bossPath.size() < 2) {
      engine::Debug::LogWarning("The boss cover point " + point->gameObject()->name() +
                                " has a flight path of fewer than two points");
    }
    const engine::Vector3 at = point->transform()->position();
    flight = engine::Tweens::CreateSequence();
    flight.Append(engine::Tweens::Move(t, at + engine::Vector3::down * kOffset, kRiseSeconds)
                      .SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Move(t, at + engine::Vector3::up * kOffset, kOverSeconds)
                    .SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Move(t, at, kSettleSeconds).SetEase(engine::Ease::InOutSine));
    flight.OnUpdate([this] { Follow(); }).OnComplete([this] { Arrive(); });
  }

  void OnLeave(IFsm<T>& fsm, bool isShutdown) override { flight.Kill(); }

 private:
  void Follow() {
    EnemyBossFly* boss = this->boss.get();
    if (!boss || !point) return;
    boss->transform()->LookAt(PlayerTarget::BodyPosition());
    if (boss->EnemyAnimator)
      boss->EnemyAnimator->SetFloat("Blend", BossPathBlend(*point, boss->transform()->position()));
  }

  void Arrive() {
    flight = {};
    EnemyBossFly* boss = this->boss.get();
    if (!boss) return;
    EnemyManager::Instance().BossHpShow();
    boss->ChangeFsmState(EnemyState::SquatIdle);
    boss->ShowWeakness();
  }

  engine::Ref<EnemyHidePoint> point;
  engine::Sequence flight;
};

// A state that acts once, `seconds` of the machine's time after its entry.
template <class T>
class EnemyBossTimedState : public EnemyBossStateBase<T> {
 public:
  void OnEnter(IFsm<T>& fsm) override {
    _curTime = 0;
    isFinish = false;
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyBossFly* boss = this->boss.get();
    if (!boss || isFinish) return;
    _curTime += elapseSeconds;
    if (_curTime < StateTime()) return;
    isFinish = true;
    OnTime(*boss);
  }

 protected:
  virtual float StateTime() const = 0;
  virtual void OnTime(EnemyBossFly& boss) = 0;

 private:
  float _curTime = 0;
  bool isFinish = false;
};

template <class T>
class EnemyBossSquatIdle : public EnemyBossTimedState<T> {
 public:
  static constexpr float kStateTime = 1.6f;
  static constexpr float kTurnSeconds = 0.7f;

 protected:
  float StateTime() const override { return kStateTime; }
  void OnTime(EnemyBossFly& boss) override {
    boss.ChangeFsmState(EnemyState::Shoot);
    if (const PlayerHidePoint* cover = PlayerTarget::CoverPoint())
      engine::Tweens::LookAt(boss.transform(), cover->transform()->position(), kTurnSeconds);
  }
};

template <class T>
class EnemyBossFlyDead : public EnemyBossTimedState<T> {
 public:
  static constexpr float kStateTime = 1;

 protected:
  float StateTime() const override { return kStateTime; }
  void OnTime(EnemyBossFly& boss) override { boss.ChangeFsmState(EnemyState::None); }
};

template <class T>
class EnemyDefeatMove : public EnemyBossStateBase<T> {
 public:
  static constexpr float kReturnSeconds = 1;

  void OnEnter(IFsm<T>& fsm) override {
    EnemyBossFly* boss = this->boss.get();
    if (!boss) return;
    if (!boss->walkHidePoint) {
      boss->ChangeFsmState(EnemyState::SquatIdle);
      return;
    }
    back = engine::Tweens::Move(boss->transform(), boss->walkHidePoint->transform()->position(), kReturnSeconds)
               .SetEase(engine::Ease::InOutSine)
               .OnComplete([this] {
                 back = {};
                 if (EnemyBossFly* arrived = this->boss.get()) arrived->ChangeFsmState(EnemyState::SquatIdle);
               });
  }

  void OnLeave(IFsm<T>& fsm, bool isShutdown) override { back.Kill(); }

 private:
  engine::Tween back;
};

}  // namespace MerrowGames::Framework::Fsm

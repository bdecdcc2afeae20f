#pragma once
// The sniper's attack. First the laser sweeps +5, -5 and back to 0 degrees
// about the vertical at 6 degrees a second (about 3.3 s); only then does the
// timeline run: the warning at r in [1, 2] s, the single shot at r + 2.5 s,
// the end at r + 3 s. The lens rises with the angle to the player.

#include <array>
#include <cmath>

#include "combat/enemies/EnemySniper.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemySniperAttack : public EnemyAttack<T> {
 public:
  static constexpr std::array<float, 3> kSweep = {5, -5, 0};  // yaw goals of the laser, degrees
  static constexpr float kSnap = 0.1f;
  static constexpr float kLaserReach = 5000;

  void OnInit(IFsm<T>& fsm) override {
    EnemyAttack<T>::OnInit(fsm);
    enemySniperEnity = fsm.owner();
  }

  void OnEnter(IFsm<T>& fsm) override {
    EnemySniper* sniper = enemySniperEnity.get();
    if (!sniper) return;
    const engine::Vector3 forward = sniper->transform()->forward();  // before the attack turns it
    this->Begin(1, 2, 2.5f, 3.0f);
    readyTime = this->_delayTime;
    sniper->ShowLens(true);
    isStartAim = true;
    countStage = 0;
    curVect = engine::Vector3::zero;
    if (!sniper->tran_lens) return;
    const engine::Vector3 lens = sniper->tran_lens->position();
    curDir_2 = this->targetPos - lens;
    const float angle = engine::Vector3::Angle(curDir_2, forward);
    const float raise = (defultAngle - angle) / defultAngle;
    sniper->tran_lens->SetLocalPosition(engine::Vector3(0, raise - height, 0));
    if (sniper->EnemyAnimator) sniper->EnemyAnimator->SetFloat("ShootAnimSpeed", raise);
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemySniper* sniper = enemySniperEnity.get();
    if (!sniper || !isStartAim) return;
    Sweep(elapseSeconds);
    AimLaser(*sniper);
    if (countStage < static_cast<int>(kSweep.size())) return;
    this->_curTime += elapseSeconds;
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->Warn(*sniper);
      this->isWarning = true;
    }
    if (!this->isShoot && this->_curTime >= readyTime) {
      sniper->ShowLens(false);
      sniper->Shoot(this->targetPos, this->targetPos);
      this->isShoot = true;
    }
    if (this->_curTime >= this->_stateTime) {
      isStartAim = false;
      this->StateFinish(fsm);
    }
  }

  int SweepStage() const { return countStage; }
  float SweepAngle() const { return curVect.y; }

 private:
  // A stage ends in the frame that starts with the yaw within 0.1 of its goal.
  void Sweep(float elapseSeconds) {
    if (countStage >= static_cast<int>(kSweep.size())) return;
    const float goal = kSweep[countStage];
    const bool rising = countStage == 0 || kSweep[countStage] > kSweep[countStage - 1];
    if (rising ? curVect.y >= goal - kSnap : curVect.y <= goal + kSnap) {
      ++countStage;
      return;
    }
    const float step = dirSpeed * elapseSeconds;
    curVect.y = rising ? std::min(curVect.y + step, goal) : std::max(curVect.y - step, goal);
  }

  void AimLaser(EnemySniper& sniper) {
    if (!sniper.tran_lens) return;
    const engine::Vector3 direction = engine::Quaternion::AngleAxis(curVect.y, engine::Vector3::up) * curDir_2;
    if (direction.sqrMagnitude() < 1e-8f) return;
    const engine::Vector3 lens = sniper.tran_lens->position();
    sniper.tran_lens->SetRotation(engine::Quaternion::LookRotation(direction.normalized()));
    engine::RaycastHit hit;
    if (sniper.lineLens && engine::Physics::Raycast(lens, direction.normalized(), hit, kLaserReach, LaserLayers())) {
      sniper.lineLens->SetPosition(0, lens);
      sniper.lineLens->SetPosition(1, hit.point);
    }
  }

  // Everything but the enemies' own colliders.
  static int LaserLayers() { return ~engine::LayerMask::GetMask({"Enemy"}); }

  engine::Ref<EnemySniper> enemySniperEnity;
  bool isStartAim = false;
  int countStage = 0;
  engine::Vector3 curDir_2;  // lens to the player
  engine::Vector3 curVect;   // sweep angles, degrees
  float dirSpeed = 6;  // degrees a second
  float readyTime = 0;
  float defultAngle = 45;
  float height = 0.96f;
};

}  // namespace MerrowGames::Framework::Fsm

/*
 * Runs the medic's loop of walking and healing, with the medic's CureTargetEnity as the link
 * between the two states. The move state looks for a patient when none is set and hands over to
 * Shoot on arrival; the attack state reads the field on entry and settles on healing or shooting
 * for the whole visit. A finished or broken-off heal goes back to Run, which keeps a patient still
 * set or searches for another. The state objects keep their fields between visits, so OnEnter must
 * reset them.
 */
#pragma once
// The medic's states. His run goes one metre to the right of his patient
// (who is then held at its cover point), or to a new cover point when nobody
// needs him. His Shoot heals: within a metre of the spot, from r in [1, 2] s a
// thirtieth of SkillValue x the patient's full hit points about every 0.1 s
// for 3 s, then he looks for the next patient. Without a patient his Shoot is
// the rifleman's burst, without alerting an ally.

#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/enemies/states/EnemyMove.h"
#include "engine/core/Debug.h"

namespace MerrowGames::Framework::Fsm {

// The healing spot: one metre to the patient's right, at the medic's height.
inline engine::Vector3 CureSpot(const EnemyEnity& medic, const EnemyEnity& patient) {
  return medic.AtOwnHeight(patient.transform()->position()) + patient.transform()->right();
}

template <class T>
class EnemyCureMove : public EnemyMove<T> {
 public:
  void OnInit(IFsm<T>& fsm) override {
    EnemyMove<T>::OnInit(fsm);
    enemyCureEnity = fsm.owner();
  }

  void OnEnter(IFsm<T>& fsm) override {
    EnemyCure* medic = enemyCureEnity.get();
    if (!medic) return;
    IsMoveToCure = false;
    // A cover point left from an earlier run would otherwise count as this run's goal if the
    // patient is lost on the way.
    this->targetPosPoint = nullptr;
    if (!medic->CureTargetEnity) medic->CureTargetEnity = EnemyManager::Instance().CalEnemyCure(medic);
    targetEnemyEnity = medic->CureTargetEnity;
    if (EnemyEnity* patient = targetEnemyEnity.get()) {
      IsMoveToCure = true;
      patient->SetIsForCuring(true);
      patient->CurEnemyCure = medic;
      curTargetPos = CureSpot(*medic, *patient);
      medic->MoveAgentTo(curTargetPos);
      medic->LookAtExactly(curTargetPos);
      return;
    }
    EnemyMove<T>::OnEnter(fsm);
    curTargetPos = this->targetPosPoint ? this->targetPosPoint->transform()->position() : medic->transform()->position();
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyCure* medic = enemyCureEnity.get();
    if (!medic || !medic->HasArrivedAt(curTargetPos)) return;
    medic->IsBreakMove = false;
    medic->StopAgent();
    if (IsMoveToCure && medic->CureTargetEnity) {
      medic->ChangeFsmState(EnemyState::Shoot);
    } else if (this->targetPosPoint) {
      medic->CheckPosStateToArrive(this->targetPosPoint.get());
    } else {
      engine::Debug::LogError("targetPosPoint is null");
    }
  }

 private:
  engine::Ref<EnemyEnity> targetEnemyEnity;
  engine::Ref<EnemyCure> enemyCureEnity;
  bool IsMoveToCure = false;
  engine::Vector3 curTargetPos;
};

template <class T>
class EnemyCureAttack : public EnemyAttack<T> {
 public:
  static constexpr float kReach = 1;  // metres from the healing spot
  static constexpr float curingTime = 3;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kCureWarningSeconds = 3;

  void OnInit(IFsm<T>& fsm) override {
    EnemyAttack<T>::OnInit(fsm);
    enemyCureEnity = fsm.owner();
  }

  void OnEnter(IFsm<T>& fsm) override {
    EnemyCure* medic = enemyCureEnity.get();
    if (!medic) return;
    IsCure = medic->CureTargetEnity != nullptr;
    this->_curTime = 0;
    // The healing branch does not go through Begin, so the timeline flags are cleared here for
    // both branches.
    this->isWarning = this->isShoot = this->isBlend = this->isStartBlend = isCuring = false;
    if (!IsCure) {
      this->Begin(1, 2, 2.5f, 3.0f);
      // The blend in OnUpdate reads this class's own field, so 0 must be set here; Begin writes
      // the base class's field of the same name.
      targetShootAnimSpeed = 0;
      medic->ShowGun(true);
      return;
    }
    EnemyEnity* patient = medic->CureTargetEnity.get();
    if (OutOfReach(*medic, *patient)) {
      StateFinish(fsm);
      return;
    }
    targetShootAnimSpeed = 2;
    medic->ShowGun(false);
    tempAddHp = 0;
    AddHpValueTime = 0;
    AddHpToalValue = patient->enemyData.CurAllHp * medic->enemyData.GetSkillValue();
    // Thirty equal steps, ten a second for 3 s: 300 full hit points and a SkillValue of 0.5 give
    // 150 in all and 5 a step.
    AddHpValue = AddHpToalValue / (curingTime * 10);
    this->_randomTime = engine::Random::Range(1.0f, 2.0f);
    // With r = 1.5 the healing starts at 1.5 s, stops at 5 s and the state ends at 5.5 s, counted
    // after the start blend. The window is half a second longer than curingTime, which leaves room
    // for steps that come late.
    this->_delayTime = this->_randomTime + 3.5f;
    this->_stateTime = this->_randomTime + 4.0f;
    medic->FaceAtOwnHeight(patient->transform()->position());
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyCure* medic = enemyCureEnity.get();
    if (!medic) return;
    if (!this->isStartBlend) {
      this->isStartBlend = BlendShootAnimSpeed(*medic, targetShootAnimSpeed, elapseSeconds, this->kBlendFactor);
      return;
    }
    this->_curTime += elapseSeconds;
    if (IsCure) {
      Heal(fsm, *medic, elapseSeconds);
    } else {
      Attack(fsm, *medic);
    }
  }

  // IsCure, not the patient, picks the ending, because a full heal has already let go of its
  // patient when it gets here.
  void StateFinish(IFsm<T>& fsm) override {
    EnemyCure* medic = enemyCureEnity.get();
    if (!medic) return;
    if (!IsCure) {
      EnemyAttack<T>::StateFinish(fsm);
      return;
    }
    medic->StateLoopTimes = 0;
    medic->ChangeFsmState(EnemyState::Run);
  }

 private:
  // The spot is worked out anew from the patient's position and facing, so turning can break the
  // heal too: a quarter turn moves it about 1.4 m, beyond kReach for a medic standing on it.
  static bool OutOfReach(const EnemyEnity& medic, const EnemyEnity& patient) {
    return engine::Vector3::Distance(CureSpot(medic, patient), medic.transform()->position()) > kReach;
  }

  void Attack(IFsm<T>& fsm, EnemyCure& medic) {
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->Warn(medic);
      this->isWarning = true;
    }
    // Unlike the rifleman's shot, this one does not wait for a shot blend: the animator value is
    // set to 1 outright.
    if (!this->isShoot && this->_curTime >= this->_delayTime) {
      this->isShoot = true;
      if (medic.EnemyAnimator) {
        medic.EnemyAnimator->SetFloat("ShootAnimSpeed", 1);
        medic.EnemyAnimator->Play("Shoot", 0, 0);
      }
      medic.Shoot(this->targetPos, this->targetPos);
    }
    if (this->_curTime >= this->_stateTime) StateFinish(fsm);
  }

  void Heal(IFsm<T>& fsm, EnemyCure& medic, float elapseSeconds) {
    EnemyEnity* patient = medic.CureTargetEnity.get();
    if (patient) {
      medic.FaceAtOwnHeight(patient->transform()->position());
      if (OutOfReach(medic, *patient)) {
        StateFinish(fsm);
        return;
      }
    }
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->isWarning = true;
      medic.AttackWarning(kCureWarningSeconds);
      if (patient) patient->StartCuring();
      isCuring = true;
      if (medic.EnemyAnimator) medic.EnemyAnimator->SetFloat("ShootAnimSpeed", 3);
    }
    if (isCuring && patient) {
      AddHpValueTime += elapseSeconds;
      // The timer restarts at 0 and drops the excess, so frames of 0.04 s give a step every 0.12
      // s, about 29 in the 3.5 s window.
      if (AddHpValueTime > kStepSeconds) {
        AddHpValueTime = 0;
        tempAddHp += AddHpValue;
        // The step that would take the sum past the total is not given, which caps the heal
        // whatever the frame times.
        if (tempAddHp > AddHpToalValue) {
          isCuring = false;
        } else {
          patient->Curing(AddHpValue);
        }
      }
    }
    if (!this->isShoot && this->_curTime >= this->_delayTime) {
      this->isShoot = true;
      if (patient) patient->CuringFinish();
      medic.ResetCureTarget();
      isCuring = false;
    }
    if (this->_curTime >= this->_stateTime) {
      StateFinish(fsm);
      medic.ShowGun(true);
    }
  }

  engine::Ref<EnemyCure> enemyCureEnity;
  bool IsCure = false;
  float AddHpValue = 0;
  float AddHpToalValue = 0;
  float targetShootAnimSpeed = 0;
  bool isCuring = false;
  float AddHpValueTime = 0;
  float tempAddHp = 0;
};

}  // namespace MerrowGames::Framework::Fsm

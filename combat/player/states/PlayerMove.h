#pragma once
// The run to the next cover point: `Run` once per battle, to the first cover
// (then the fade into cover, the HUD's start mask, the skill offer or the
// level tip), and `ChangePosMove` for every cover change (then straight to
// cover). With no cover point in the area the run logs and never ends.

#include <string>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayerStateBase.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "combat_screens/skill/SkillView.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "meta/levels/LevelManager.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerMove : public PlayerStateBase<T> {
 public:
  static constexpr float kArriveDistance = 1.0f;  // metres, on the ground plane
  static constexpr float kTurnRate = 10;          // of the body toward its running facing, per second

  void OnEnter(IFsm<T>&) override {
    if (SceneController::Instance().GetCurAreaData().playerHidetPointsList.empty()) {
      engine::Debug::LogError("[PlayerMove] 当前区域没有玩家躲避点");
      return;
    }
    if (T* owner = body.get()) {
      owner->ChangeMovePos();
      int side = static_cast<int>(owner->Side());
      if (engine::NavMeshAgent* agent = owner->AIAgent.get(); agent && owner->CurPlayerHidePoint) {
        agent->SetIsStopped(false);
        agent->SetDestination(owner->CurPlayerHidePoint->transform()->position());
      }
      owner->SetAnimatorFloat("Blend", owner->Side());
      CameraManager::Instance().HideCamera();
      CameraManager::Instance().SetDirection(side);
    }
    AudioManager::Instance().PlaySpeciSound("battle_run", true);
  }

  void OnUpdate(IFsm<T>&, float, float) override {
    T* owner = body.get();
    if (!owner || !owner->CurPlayerHidePoint) return;
    if (HasArrived(*owner)) {
      StateFinish(*owner);
      return;
    }
    engine::Transform* t = owner->transform();
    t->SetLocalRotation(engine::Quaternion::Slerp(
        t->localRotation(), engine::Quaternion::Euler(PlayerManager::Instance().RunRotate),
        engine::Time::deltaTime * kTurnRate));
  }

 protected:
  using PlayerStateBase<T>::body;

  virtual void StateFinish(T& owner) {
    Arrive(owner);
    owner.ChangeSkillState(PlayerState::HideFade, PlayerState::HideIdle);
    auto& facade = ApplicationFacade::Instance();
    facade.SendNotification("BATTLE_VIEW_MASK");
    if (SkillManager::Instance().IsBattleStartSkillSelect()) {
      UIViewManager::Instance().ShowView<SkillView>("SKILL_VIEW_SHOW");
    } else {
      facade.SendNotification("BATTLE_VIEW_TIPS",
                              engine::Value(FillFirst(LanguageConfig::Battle_LevelTips,
                                                      std::to_string(LevelManager::Instance().curSelectLv))));
    }
    GuidanceManager::Instance().PlayerMoveFinish();
    SendCoverSide(owner);
  }

  // The run is over: its sound stops and the agent stands.
  static void Arrive(T& owner) {
    AudioManager::Instance().StopSpeciSound("battle_run");
    if (owner.AIAgent && owner.AIAgent->enabled()) owner.AIAgent->SetIsStopped(true);
  }

  // The HUD shows the button toward the other cover point.
  static void SendCoverSide(const T& owner) {
    bool left = owner.CurPlayerHidePoint && owner.CurPlayerHidePoint->LeftOrRightId == PlayerHideDirState::Left;
    ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_GETPLAYERHIDE", engine::Value(left));
  }

 private:
  // Standing still (no speed, no path) within a metre of the point on the ground plane.
  static bool HasArrived(const T& owner) {
    const engine::NavMeshAgent* agent = owner.AIAgent.get();
    float ratio = 0;
    bool hasPath = false;
    if (agent && agent->enabled()) {
      float speed = agent->velocity().magnitude();
      // A template with an agent speed of 0 reads as standing once it stops moving.
      ratio = agent->speed() > 0 ? speed / agent->speed() : speed;
      hasPath = agent->hasPath();
    }
    engine::Vector3 position = owner.transform()->position();
    engine::Vector3 point = owner.CurPlayerHidePoint->transform()->position();
    point.y = position.y;
    return ratio == 0 && engine::Vector3::Distance(position, point) < kArriveDistance && !hasPath;
  }
};

template <class T>
class PlayerChangePosMove : public PlayerMove<T> {
 protected:
  void StateFinish(T& owner) override {
    PlayerMove<T>::Arrive(owner);
    owner.ChangeSkillState(PlayerState::HideIdle, PlayerState::None);
    PlayerMove<T>::SendCoverSide(owner);
  }
};

}  // namespace MerrowGames::Framework::Fsm

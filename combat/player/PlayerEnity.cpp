/*
 * Drives the player's body: it builds the state machine, turns each requested state into animator
 * values and a machine change, picks cover points, and turns the aiming bone. The aim result, the
 * ammunition and the effect of a hit belong to PlayerManager, so firing passes between the two
 * classes: CheckCanShoot hands the decision to PlayerManager, while Fire here does the recoil,
 * bullet count and muzzle flash and then calls PlayerManager::Shoot. InitFsm must have run before
 * ChangeSkillState can move the machine; until then only the fields and the animator change.
 */
#include "combat/player/PlayerEnity.h"

#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayeChangeGun.h"
#include "combat/player/states/PlayerAttack.h"
#include "combat/player/states/PlayerDeath.h"
#include "combat/player/states/PlayerHide.h"
#include "combat/player/states/PlayerMove.h"
#include "combat/player/states/PlayerStandby.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameManager.h"
#include "core/framework/PluginExtensions.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {

using namespace MerrowGames::Framework::Fsm;

constexpr float kAimDepth = 10;        // metres along the view at which the aiming bone looks
constexpr float kAimTurnRate = 50;     // of the aiming bone, per second

}  // namespace

// _fsmKey must be set beforehand, as it names the machine both when it is created and when it is
// started. The cover point is chosen before the start so that PlayerHide begins with one held. A
// missing Left point does not stop the machine from starting.
void PlayerEnity::InitFsm() {
  using S = std::shared_ptr<FsmState<PlayerEnity>>;
  std::vector<S> states{
      std::make_shared<PlayerMove<PlayerEnity>>(),      std::make_shared<PlayerAttack<PlayerEnity>>(),
      std::make_shared<PlayerDeath<PlayerEnity>>(),     std::make_shared<PlayerHide<PlayerEnity>>(),
      std::make_shared<PlayerHideFade<PlayerEnity>>(),  std::make_shared<PlayeChangeGun<PlayerEnity>>(),
      std::make_shared<PlayerStandbyIdle<PlayerEnity>>(), std::make_shared<PlayerStandby<PlayerEnity>>(),
      std::make_shared<PlayerChangePosMove<PlayerEnity>>()};
  FsmManager* manager = GameManager::PlayerFsmMgr();
  if (!manager) {
    engine::Debug::LogError("The player's state machine needs the player's state-machine manager");
    return;
  }
  _fsm = manager->CreateFsm(this, _fsmKey, states);
  // A won battle leaves the manager paused.
  manager->OnResume();
  const SceneAreaData& area = SceneController::Instance().GetCurAreaData();
  const auto& points = area.playerHidetPointsList;
  // Empty entries are skipped but still counted, so the index fits the full list that
  // ChangeMovePos walks: for an empty entry, a Right point and a Left point it is 2.
  auto left = std::find_if(points.begin(), points.end(), [](const engine::Ref<PlayerHidePoint>& point) {
    return point && point->LeftOrRightId == PlayerHideDirState::Left;
  });
  if (left == points.end()) {
    engine::Debug::LogError("躲避点配置错误！！");
  } else {
    moveTargetPointIndex = static_cast<int>(left - points.begin());
    CurPlayerHidePoint = *left;
    if (area.playerStartPoint) transform()->SetPosition(area.playerStartPoint->transform()->position());
  }
  if (_fsm) _fsm->Start<PlayerHide<PlayerEnity>>(_fsmKey);
}

// The old state is saved before it is overwritten: from Run to Shoot, PrePlayerState becomes Run.
// Setting the same state twice makes both fields equal. The state machine itself is not moved
// here.
void PlayerEnity::SetPlayerState(PlayerState state, PlayerState next) {
  PrePlayerState = CurPlayerState;
  CurPlayerState = state;
  if (PlayerAnimator) PlayerAnimator->SetInteger("PlayerState", static_cast<int>(state));
  CrossFadeState = next;
}

void PlayerEnity::ChangeSkillState(PlayerState state, PlayerState next) {
  SetPlayerState(state, next);
  // Written after the state and before the machine changes, so the animator already has the side
  // of the held cover point when the new state takes over.
  SetAnimatorFloat("Blend", Side());
  // Without a running machine the request still reaches the fields and the animator, but no state
  // object is entered.
  if (!_fsm || _fsm->isDestroyed() || !_fsm->isRunning()) return;
  switch (state) {
    case PlayerState::None:
      // The machine keeps its present state, although CurPlayerState and the animator already hold
      // None.
      return;
    case PlayerState::Run:
      return _fsm->ChangeState<PlayerMove<PlayerEnity>>(_fsmKey);
    case PlayerState::HideIdle:
      return _fsm->ChangeState<PlayerHide<PlayerEnity>>(_fsmKey);
    case PlayerState::Shoot:
      return _fsm->ChangeState<PlayerAttack<PlayerEnity>>(_fsmKey);
    case PlayerState::ChangeGun:
      return _fsm->ChangeState<PlayeChangeGun<PlayerEnity>>(_fsmKey);
    case PlayerState::Dead:
      return _fsm->ChangeState<PlayerDeath<PlayerEnity>>(_fsmKey);
    case PlayerState::HideFade:
      return _fsm->ChangeState<PlayerHideFade<PlayerEnity>>(_fsmKey);
    case PlayerState::Standby:
      return _fsm->ChangeState<PlayerStandby<PlayerEnity>>(_fsmKey);
    case PlayerState::StandbyIdle:
      return _fsm->ChangeState<PlayerStandbyIdle<PlayerEnity>>(_fsmKey);
    case PlayerState::ChangePosMove:
      return _fsm->ChangeState<PlayerChangePosMove<PlayerEnity>>(_fsmKey);
  }
}

// Only selects the target; moving there is left to the states. With 3 points the index goes from
// -1 to 0, then 1, 2 and back to 0. An empty list leaves index 0 and no point held.
void PlayerEnity::ChangeMovePos() {
  const auto& points = SceneController::Instance().GetCurAreaData().playerHidetPointsList;
  moveTargetPointIndex = moveTargetPointIndex < 0 ? 0 : moveTargetPointIndex + 1;
  if (moveTargetPointIndex >= static_cast<int>(points.size())) moveTargetPointIndex = 0;
  CurPlayerHidePoint = points.empty() ? nullptr : points[moveTargetPointIndex];
}

// Firing needs a target under the aim, a finger dragging and a collider that takes shots; if one
// is missing, StopFire is called. The aiming bone turns in either case, so the body follows the
// view between shots.
void PlayerEnity::CheckCanShoot() {
  PlayerManager& player = PlayerManager::Instance();
  if (player.RayHitInfoEnity.IsColider && CameraManager::Instance().GetIsDrag() && player.IsCanShont()) {
    player.Fire();
  } else {
    player.StopFire();
  }
  RotateCharactor();
}

void PlayerEnity::RotateCharactor() {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!ShootRotTran || !camera) return;
  engine::Transform* view = camera->transform();
  engine::Vector3 aim = camera->ViewportToWorldPoint({0.5f, 0.5f, 0}) + view->forward() * kAimDepth;
  engine::Vector3 toAim = (aim - ShootRotTran->position()).normalized();
  // A zero vector has no direction to build a rotation from, so the bone keeps its present one.
  if (toAim.sqrMagnitude() == 0) return;
  // The share of the remaining angle covered grows with frame time: a frame of 0.01 s gives 0.5
  // and turns halfway, one of 0.02 s gives 1 and reaches the aim.
  ShootRotTran->SetRotation(engine::Quaternion::Slerp(ShootRotTran->rotation(), engine::Quaternion::LookRotation(toAim),
                                                      engine::Time::deltaTime * kAimTurnRate));
}

void PlayerEnity::Fire() {
  PlayerManager& player = PlayerManager::Instance();
  // Returning here, before anything is spent, means a call without a target costs no bullet and
  // leaves the time of the last shot as it was.
  if (!player.RayHitInfoEnity.IsColider) return;
  CameraManager::Instance().ShootRecoil();
  player.playerData.RecudeBullet();
  if (CurGunEnity && CurGunEnity->MuzzleFire) CurGunEnity->MuzzleFire->init();
  player.Shoot();
  FireTimeUpdate = engine::Time::realtimeSinceStartup;
}

PlayerState PlayerEnity::AnimatorPlayerState() const {
  return PlayerAnimator ? static_cast<PlayerState>(PlayerAnimator->GetInteger("PlayerState")) : CurPlayerState;
}

float PlayerEnity::Side() const {
  return CurPlayerHidePoint ? static_cast<float>(CurPlayerHidePoint->LeftOrRightId) : 0.0f;
}

bool PlayerEnity::IsInTransition() const { return PlayerAnimator && PlayerAnimator->IsInTransition(0); }

void PlayerEnity::SetAnimatorFloat(const char* name, float value) const {
  if (PlayerAnimator) PlayerAnimator->SetFloat(name, value);
}

float PlayerEnity::GetAnimatorFloat(const char* name) const { return PlayerAnimator ? PlayerAnimator->GetFloat(name) : 0; }

void PlayerEnity::SetInvincibleMat(bool on, float) {
  // Cancelled on both paths: switching on again restarts the 0.4 s wait, and switching off during
  // the wait keeps the shield from appearing afterwards.
  PluginExtensions::CancelGracefully(defenceTimer);
  if (!on) {
    if (particle_defence) particle_defence->SetActive(false);
    return;
  }
  PlayBulletParticle();
  // The timer's callback holds this copy and not the component, so it reads no member when it
  // runs.
  engine::Ref<engine::GameObject> shield = particle_defence;
  defenceTimer = Timer::Register(kDefenceDelay, [shield] {
    if (shield) shield->SetActive(true);
  });
}

void PlayerEnity::PlayBulletParticle() {
  for (const auto& particle : particle_frash) {
    if (particle) particle->Play();
  }
}

void PlayerEnity::ResetShootRot() {
  // Undoes the turning done by RotateCharactor, so the bone follows its parent again.
  if (ShootRotTran) ShootRotTran->SetLocalRotation(engine::Quaternion::identity);
}

void PlayerEnity::OnDestroyAll() { PluginExtensions::CancelGracefully(defenceTimer); }

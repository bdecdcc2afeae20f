/*
 * Loads the camera rig through CameraManager and checks how its angles, field of view, offsets and
 * culling masks answer to drags, shots, cover changes and a moving body. Calls on the camera
 * manager start a change, and frames run by the screen fixture carry it out over time. Values that
 * depend on the gun reach the rig through Hold, so tests about dragging, aiming, the scope or
 * recoil call it first. The managers and the game state are global and shared with the player,
 * which is why the fixture clears the state when it goes.
 */
#include "combat/scene/CameraComponent.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "core/app/GameGlobalData.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Input.h"
#include "support/ScreenFixture.h"
#include "tests/combat/player/PlayerTables.h"
#include "tests/core/StoreFixture.h"

namespace {

using combat::testing::PlayerTables;
using screens::testing::ScreenFixture;

constexpr float kFrame = engine::testing::EngineFixture::kFrame;

// The shipped rig over small tables: gun 3 is the rifle in hand, 2 and 4 are sniper rifles (lens 20).
class Rig : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows come from PlayerTables, already built as a member. They are completed before
    // InitData and before Hold passes one to the camera.
    for (GunConfigStruct& gun : GameJson::GunConfigJson) {
      gun.SniperLens = gun.ShootType == 2 ? 20 : 60;
      gun.StandUpTimeMutil = 1;
      gun.Recoil = 3;
      gun.RecoilTime = 0.6;
      gun.Sensitivity = 0.6;
    }
    player.InitData();
    // Registered before Init, so that reports sent during loading are heard too.
    probe = s.Probe({"BATTLE_VIEW_AIMCOLOR", "BATTLE_VIEW_ISSBIPERSHOOT", "BATTLE_VIEW_SHOOTANIM", "LOAD_CAMERA_FINISH"});
    cameras.Init();
    // The rig arrives some frames after Init; the two pointers below would be null without the
    // wait.
    ASSERT_TRUE(s.RunUntil([&] { return cameras.cameraComponent != nullptr; }));
    rig = cameras.cameraComponent.get();
    view = cameras.MainCamera.get();
    player.CursorScreenpoint = {540, 960, 0};
  }
  // The aim's ray check depends on this global, so a state left over from one test would switch it
  // on or off in the next.
  ~Rig() override { GameGlobalData::GameState.clear(); }

  // The gun in hand; the camera takes its per-gun values.
  void Hold(int gunId) {
    // Player data and camera must agree on the gun: the id says which one is in hand, SwitchGun
    // gives the rig that gun's lens, recoil and sensitivity.
    player.playerData._curWeaponId = gunId;
    cameras.SwitchGun(*player.playerData.FindGun(gunId));
  }
  // One frame whose pointer moved by `pixels`, then one drag step of the rig.
  void DragStep(engine::Vector2 pixels) {
    // The press gets a frame of its own, so that the next frame sees the whole distance as
    // movement. OnDrag is called while that movement is the current one.
    engine::Input::SimulatePointerDown({100, 100});
    s.Frame();
    engine::Input::SimulatePointerMove(engine::Vector2(100, 100) + pixels);
    s.Frame();
    rig->OnDrag();
    engine::Input::SimulatePointerUp(engine::Vector2(100, 100) + pixels);
    s.Frame();
  }
  engine::GameObject* TargetOnTheCrosshair() {
    // Uses the view as it stands now; a target placed before the camera turns would no longer lie
    // under the crosshair.
    engine::Ray ray = view->ScreenPointToRay(player.CursorScreenpoint);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    target->transform()->SetPosition(ray.origin + ray.direction * 20);
    target->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    return target;
  }

  // Built in this order and destroyed in reverse, so the tables are filled before the screen
  // fixture starts and stay until it is gone.
  StoreFixture store;
  PlayerTables tables;
  ScreenFixture s;
  PlayerManager& player = PlayerManager::Instance();
  CameraManager& cameras = CameraManager::Instance();
  std::shared_ptr<screens::testing::ProbeMediator> probe;
  CameraComponent* rig = nullptr;
  engine::Camera* view = nullptr;
};

// ---- dragging

struct DragCase {
  const char* name;
  float sensitivity;
  bool scopedSniper;
  float degreesPerAxisUnitPerSecond;
};

class DragSpeeds : public Rig, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSpeeds, OneAxisUnitTurnsTheViewByTheSpeedTimesTheFrame) {
  const DragCase& c = GetParam();
  Hold(c.scopedSniper ? 2 : 3);
  cameras.SetSensitivity(c.sensitivity);
  rig->sniperSensitivity->settingSentivity = 0.5f;
  // Sets the state directly instead of opening the scope, so no zoom is running while the turn is
  // measured.
  if (c.scopedSniper) rig->curCameraState = CameraComponent::CameraState::Shoot;
  DragStep({10, 0});  // 10 pixels: one unit of "Mouse X"
  EXPECT_NEAR(rig->x, c.degreesPerAxisUnitPerSecond * kFrame, 1e-4f);
  EXPECT_TRUE(rig->isOnDrag);
}

// Unscoped, the speed is 21 + 42 * sensitivity: 21, 42 and 63. The scoped rifle turns at 0.6 of
// the middle speed, 42 * 0.6 = 25.2, the same figure SetUp gives the guns as Sensitivity.
INSTANTIATE_TEST_SUITE_P(Table, DragSpeeds,
                         ::testing::Values(DragCase{"LeastSensitive", 0, false, 21},
                                           DragCase{"Middle", 0.5f, false, 42},
                                           DragCase{"MostSensitive", 1, false, 63},
                                           DragCase{"ScopedSniper", 0.5f, true, 25.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rig, DraggingStaysWithinTheLimitsWithThePitchsLowerBoundSecond) {
  Hold(3);
  rig->xLimit = {-30, 30};
  rig->yLimit = {20, -10};  // (upper, lower)
  DragStep({3000, 3000});
  EXPECT_FLOAT_EQ(rig->x, 30);
  EXPECT_FLOAT_EQ(rig->y, -10);  // dragged up: the pitch rises to its lower bound
  // Twice the first distance, enough to cross from one limit to the other in a single step.
  DragStep({-6000, -6000});
  EXPECT_FLOAT_EQ(rig->x, -30);
  EXPECT_FLOAT_EQ(rig->y, 20);
}

TEST_F(Rig, ADragAtTimeScaleZeroIsSkipped) {
  Hold(3);
  engine::Time::timeScale = 0;
  DragStep({100, 100});
  engine::Time::timeScale = 1;
  EXPECT_FLOAT_EQ(rig->x, 0);
  EXPECT_FLOAT_EQ(rig->y, 0);
  // With no time passing, a division by the frame time would give infinity or NaN, and such a
  // position would never recover.
  EXPECT_TRUE(std::isfinite(rig->transform()->position().x));
}

// ---- the aim's ray check

TEST_F(Rig, WithoutAFingerTheRayChecksEveryFifthOfASecondAndTheHudHearsOnlyOfChanges) {
  Hold(3);
  GameGlobalData::GameState = "GAME_START";
  // Uses up the first check before the target exists, so the loop below measures one full
  // interval. Its bound of 30 frames keeps a failing check from hanging the test.
  s.Frame();  // a check on the first frame
  engine::GameObject* target = TargetOnTheCrosshair();
  int frames = 0;
  while (!player.IsAimAtEnemy() && frames < 30) {
    s.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 0.2f, 2 * kFrame);
  ASSERT_EQ(probe->Count("BATTLE_VIEW_AIMCOLOR"), 1);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_AIMCOLOR"]->Body().AsBool());
  s.Run(1);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_AIMCOLOR"), 1);  // unchanged: not repeated
  engine::Object::Destroy(target);
  // A little more than the 0.2 s interval, so one further check is sure to fall in it.
  s.Run(0.25f);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_AIMCOLOR"), 2);
  EXPECT_FALSE(probe->last["BATTLE_VIEW_AIMCOLOR"]->Body().AsBool());
  // A finger down and up always report, changed or not.
  cameras.PointDown();
  cameras.PointUp();
  EXPECT_EQ(probe->Count("BATTLE_VIEW_AIMCOLOR"), 4);
}

TEST_F(Rig, OutsideABattleTheRayIsNotCast) {
  Hold(3);
  GameGlobalData::GameState = "GAME_PAUSE";
  TargetOnTheCrosshair();
  // Long enough for two checks, had the ray been cast.
  s.Run(0.5f);
  EXPECT_FALSE(player.IsAimAtEnemy());
}

// ---- the scope

TEST_F(Rig, TheScopeOpensAtHalfTheViewPlusTheLensAndZoomsToTheLensInItsStandTime) {
  Hold(2);
  EXPECT_FLOAT_EQ(rig->OffsetFov, 1.3680806f);
  // Wide limits, so that clamping cannot hide the small pitch change of the zoom.
  rig->yLimit = {20, -20};
  rig->y = 5;
  cameras.ShootCamera();
  // Half of the full view of 60 plus the lens of 20.
  EXPECT_FLOAT_EQ(view->fieldOfView, 50);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
  EXPECT_EQ(view->cullingMask, cameras.shootLayerMask);  // the sniper's view switches at once
  s.Frame();
  // The speed comes from the full range, 60 - 20 = 40 degrees in 0.333 s, although the zoom starts
  // at 50. The remaining 30 degrees take about 0.25 s, so the 0.4 s run below ends at the lens and
  // must not overshoot it.
  EXPECT_NEAR(view->fieldOfView, 50 - 40 / 0.333f * kFrame, 1e-3f);
  s.Run(0.4f);
  EXPECT_FLOAT_EQ(view->fieldOfView, 20);
  EXPECT_FLOAT_EQ(rig->y, 5 - rig->OffsetFov);  // the pitch made up for the zoom
  // Gives back exactly what the zoom took. Without this the view would creep by OffsetFov with
  // every scoped shot.
  cameras.PointUp();  // scoped: the pitch comes back
  EXPECT_FLOAT_EQ(rig->y, 5);
  cameras.HideCamera();
  EXPECT_FALSE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(view->fieldOfView, rig->fovMax);
  cameras.PointUp();  // back at fovMax: nothing to give back
  EXPECT_FLOAT_EQ(rig->y, 5);
}

TEST_F(Rig, ARiflePopOutKeepsTheFieldOfViewButStillTellsTheHud) {
  Hold(3);
  cameras.ShootCamera();
  EXPECT_TRUE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
  // Longer than the sniper's zoom takes, so a zoom started by mistake would show.
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(view->fieldOfView, rig->fovMax);
}

TEST_F(Rig, TheSniperKicksTheViewUpAndBackAndEveryShotAnimatesTheCrosshair) {
  Hold(2);
  cameras.ShootRecoil();
  EXPECT_EQ(probe->Count("BATTLE_VIEW_SHOOTANIM"), 1);
  s.Run(0.1f);  // a sixth of the 0.6 s
  // Euler angles read from 0 to 360, so an upward kick of 3 degrees shows as 357.
  EXPECT_NEAR(rig->camRecoillTran->localEulerAngles().x, 360 - 3, 0.05f);
  s.Run(0.55f);
  // A w of 1 or -1 is the same unturned rotation, hence the absolute value; an angle could read as
  // 0 or as nearly 360.
  EXPECT_NEAR(std::abs(rig->camRecoillTran->localRotation().w), 1, 1e-4f);
  Hold(3);
  cameras.ShootRecoil();
  EXPECT_EQ(probe->Count("BATTLE_VIEW_SHOOTANIM"), 2);
  s.Frames(3);
  EXPECT_NEAR(std::abs(rig->camRecoillTran->localRotation().w), 1, 1e-4f);  // no kick for the rifle
}

// ---- following the player

TEST_F(Rig, AttachedToTheBodyTheRigStandsBehindItTurnedToTheSideAndFollows) {
  engine::GameObject* body = engine::GameObject::Create("Body");
  body->transform()->SetPosition({4, 0, 2});
  body->transform()->SetEulerAngles({0, 30, 0});
  // A leftover drag angle, which attaching to a body has to reset.
  rig->x = 10;
  // The 1 picks the right-hand side, so the Right rotation and position are expected below; -1
  // picks the left.
  cameras.SetPlayerTran(body->transform(), 1);
  EXPECT_EQ(rig->x, 0);
  EXPECT_FLOAT_EQ(rig->camOffsetSpeed, std::abs(rig->LeftCamerOffsetRotate) + std::abs(rig->RightCamerOffsetRotate));
  EXPECT_NEAR(rig->transform()->localEulerAngles().y, 30 + rig->RightCamerOffsetRotate, 1e-3f);
  engine::Vector3 offset = rig->offset;
  EXPECT_FLOAT_EQ(offset.x, rig->camOffset.x * rig->RightPos);
  // The follow point rides a metre above the feet; a moved body is followed at playerSpeed.
  body->transform()->SetPosition({4, 0, 12});
  s.Run(0.5f);
  // The follow point set out from the body's old z of 2, so after half a second it has gone half
  // of playerSpeed.
  EXPECT_NEAR(rig->targetPos.z, 2 + rig->playerSpeed * 0.5f, 0.2f);
  s.Run(2);
  EXPECT_NEAR(rig->targetPos.y, 1, 1e-3f);
  EXPECT_NEAR(rig->targetPos.z, 12, 1e-3f);
}

TEST_F(Rig, ACoverChangeGlidesTheViewToTheNewSideAThirdOfASecondLater) {
  engine::GameObject* body = engine::GameObject::Create("Body");
  cameras.SetPlayerTran(body->transform(), 1);
  rig->x = 12;
  cameras.SetDirection(-1);
  EXPECT_EQ(rig->curCameraState, CameraComponent::CameraState::Move);
  EXPECT_EQ(rig->x, 0);
  EXPECT_FLOAT_EQ(rig->direction, -rig->LeftPos);
  // Still inside the delay: the state is already Move, but the glide has not begun.
  s.Run(0.25f);
  EXPECT_FALSE(rig->IsMove);
  EXPECT_TRUE(s.RunUntil([&] { return rig->IsMove; }, 6));
  EXPECT_FLOAT_EQ(rig->curSpeed, rig->deviSpeed);
  EXPECT_TRUE(s.RunUntil([&] { return !rig->IsMove; }, 60));
  // offset1 is the gliding value. The glide stops once it is within 0.05 of the cover offset, so
  // equality cannot be expected.
  EXPECT_LE(engine::Vector3::Distance(rig->offset1, rig->CoverOffset()), 0.05f);
}

TEST_F(Rig, TheBossViewKeepsItsLiftInCoverAndPoppedOutAndEndsInCover) {
  rig->BossCameraPosOffset = {0, 1.5f, 0};
  // Both offsets are worked out when asked for, so they are taken before the boss view adds its
  // lift.
  engine::Vector3 cover = rig->CoverOffset();
  engine::Vector3 out = rig->PopOutOffset();
  cameras.SetBossOffset();
  EXPECT_FLOAT_EQ(rig->CoverOffset().y, cover.y + 1.5f);
  EXPECT_FLOAT_EQ(rig->PopOutOffset().y, out.y + 1.5f);
  s.Run(1.1f);
  EXPECT_FLOAT_EQ(rig->y, rig->BossOffsetY);
  EXPECT_EQ(rig->curCameraState, CameraComponent::CameraState::None);
  EXPECT_FALSE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
}

// ---- the rig's arrival

TEST_F(Rig, TheCameraAndItsMasksStandWhenTheRigIsReported) {
  engine::Camera* seen = nullptr;
  int mask = 0;
  // A second Init reports the rig again: what a listener sees then is what it may use.
  ApplicationFacade::Instance().RemoveCommand("LOAD_CAMERA_FINISH");
  // Emptied by hand, so that the values seen by the listener can come only from the second Init.
  cameras.MainCamera = nullptr;
  cameras.noramlLayerMask = 0;
  // Copies camera and mask at the moment of the report. Reading them after Init returned would
  // miss a rig reported before its camera was ready.
  class Listener : public Mvc::Patterns::Mediator {
   public:
    Listener(engine::Camera*& camera, int& mask) : Mediator("RigListener"), camera_(camera), mask_(mask) {}
    std::vector<std::string> ListNotificationInterests() override {
      return {RegistEvent("LOAD_CAMERA_FINISH", [this](const auto&) {
        camera_ = CameraManager::Instance().MainCamera.get();
        mask_ = camera_ ? camera_->cullingMask : 0;
      })};
    }
    engine::Camera*& camera_;
    int& mask_;
  };
  ApplicationFacade::Instance().RegisterMediator(std::make_shared<Listener>(seen, mask));
  cameras.Init();
  // No frame has run since Init, so with the rig already loaded the report has to come from within
  // that call.
  EXPECT_EQ(seen, view);
  EXPECT_NE(mask, 0);
  EXPECT_EQ(mask, cameras.noramlLayerMask);
  // Popped out, the view draws everything but the player's body and third-person gun.
  const int body = engine::LayerMask::GetMask({"Player", "BattleGun"});
  // Checked first, because clearing two bits that were never set would make the next comparison
  // prove nothing.
  EXPECT_EQ(cameras.noramlLayerMask & body, body);
  EXPECT_EQ(cameras.shootLayerMask, cameras.noramlLayerMask & ~body);
}

}  // namespace

/*
 * Plays the battle the way a player does, with presses, drags, lifts and taps on the HUD, and
 * checks what the rifle, the sniper rifle, reloads, gun changes and cover changes make of them. A
 * press leads from cover to the pop-out, the crosshair's target decides about firing, and a lift,
 * an empty magazine or the end of the recoil leads back into cover. Shots are counted by the
 * messages they send to the HUD, so most checks compare counts around a stretch of game time. The
 * later fixtures resolve shots against other things: an obstacle of a real level, a missile in
 * flight and an enemy's body parts. Targets are mostly placed before the press, since what lies
 * under the crosshair decides what it does.
 */
#include "combat/player/PlayerManager.h"

#include <gtest/gtest.h>

#include "combat/enemies/MissileBullet.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/ScenceObsHp.h"
#include "combat_screens/skill/SkillView.h"
#include "core/data/GunBaseConfigData.h"
#include "engine/core/Time.h"
#include "tests/combat/enemies/BossBattleFixture.h"
#include "tests/combat/enemies/ProjectileBattleFixture.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

using engine::LogLevel;

class PlayerInput : public combat::testing::PlayerBattle {
 protected:
  // Counts since the probe was set up, so a test that has fired before takes a difference.
  int Shots() const { return probe->Count("BATTLE_VIEW_SHOOTANIM"); }
  // Follows the gun in hand, so after a gun change the same call gives the other gun's values. It
  // needs a built player with a gun.
  const GunConfigStruct& InHand() const { return *player.playerData.GetCurGunData(); }
  float ShootTime() const { return GunBaseConfigData::Instance().GetShootTime(InHand()); }
  // The sniper rifle taken up through its HUD button, back in cover.
  bool TakeUpTheSniper() {
    Tap(hud->btn_second.get());
    return RunUntilState(PlayerState::ChangeGun, 5) && RunUntilState(PlayerState::HideIdle, 120) &&
           player.GetMainGunIsSniper();
  }
};

TEST_F(PlayerInput, ATouchOnThePadPopsTheRifleOutAndLiftingItDucks) {
  ASSERT_TRUE(ReachCover());
  Press(Pad());
  EXPECT_EQ(State(), PlayerState::Standby);
  EXPECT_TRUE(CameraManager::Instance().IsShootCamera);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();
  // The lift only starts the blend: the old state lasts until it ends, while CrossFadeState
  // already names the state to come.
  EXPECT_EQ(State(), PlayerState::StandbyIdle);
  EXPECT_EQ(player.playerEnity->CrossFadeState, PlayerState::HideIdle);
  EXPECT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  EXPECT_FALSE(CameraManager::Instance().IsShootCamera);
  EXPECT_FALSE(probe->last["BATTLE_VIEW_ISSBIPERSHOOT"]->Body().AsBool());
  EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << Errors();
}

TEST_F(PlayerInput, TheRifleShowsTheHandOnlyOnceThePopOutHasTurnedThePlayer) {
  ASSERT_TRUE(ReachCover());
  CameraManager& camera = CameraManager::Instance();
  Press(Pad());
  // 0.2 s and then 0.25 s after the press, either side of the moment at which the view switches to
  // the hand.
  game.Run(0.2f);
  EXPECT_EQ(camera.MainCamera->cullingMask, camera.noramlLayerMask);
  EXPECT_FALSE(player.CurPlayerHand->gameObject()->activeSelf());
  game.Run(0.05f);
  EXPECT_EQ(camera.MainCamera->cullingMask, camera.shootLayerMask);
  EXPECT_TRUE(player.CurPlayerHand->gameObject()->activeSelf());
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  // Back in cover within 0.23 s: the switch never comes.
  Press(Pad());
  game.Run(0.1f);
  Lift();
  // 0.1 + 0.3 = 0.4 s since the press, well past the switch's moment, so a switch left pending by
  // the lift would show here.
  game.Run(0.3f);
  EXPECT_EQ(camera.MainCamera->cullingMask, camera.noramlLayerMask);
  EXPECT_FALSE(player.CurPlayerHand->gameObject()->activeSelf());
}

TEST_F(PlayerInput, TheRifleFiresAtItsIntervalWhileTheCrosshairRestsOnATargetAndStopsOffIt) {
  ASSERT_TRUE(ReachCover());
  PlaceUnderCrosshair("Enemy");
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  // The rifle may already have fired by the time the pop-out is over, so the rate is measured from
  // here on.
  int before = Shots();
  // Real time and not game time, because the firing interval is kept in real time.
  float start = engine::Time::realtimeSinceStartup;
  game.Run(1.2f);
  int shots = Shots() - before;
  float elapsed = engine::Time::realtimeSinceStartup - start;
  // At most one shot per interval of real time, each a frame after the interval at the latest.
  EXPECT_LE(shots, static_cast<int>(elapsed / ShootTime()) + 1);
  EXPECT_GE(shots, static_cast<int>(elapsed / (ShootTime() + engine::testing::EngineFixture::kFrame)));
  // Uses the full count and not the difference, since shots fired before the measurement took
  // bullets too. It holds as long as no reload has come in between.
  EXPECT_EQ(player.playerData.curBullet, InHand().Magazine - Shots());
  // Each shot: a flash at the muzzle, a tracer on its way and a shell.
  int last = Shots();
  // Waits for a fresh shot, because the flash, tracer and shell last only briefly and could be
  // gone at an arbitrary moment.
  ASSERT_TRUE(game.RunUntil([&] { return Shots() > last; }, 20));
  EXPECT_TRUE(player.curGunEnity->MuzzleFire->obj->activeSelf());
  EXPECT_FALSE(player.shootingBulletList.empty());
  EXPECT_FALSE(player.shootingBulletShellList.empty());
  // Dragged well off the target: the rifle holds its fire and the player stays out.
  DragBy({600, 0}, 6);
  // The count is taken a little after the drag, so a shot fired while the crosshair was still
  // leaving the target is not held against the rifle.
  game.Run(0.2f);
  int offTarget = Shots();
  game.Run(0.5f);
  EXPECT_EQ(Shots(), offTarget);
  EXPECT_TRUE(IsExposed(State()));
  EXPECT_FALSE(player.IsAimAtEnemy());
}

TEST_F(PlayerInput, LiftingTheFingerStopsTheRifleAtOnce) {
  ASSERT_TRUE(ReachCover());
  PlaceUnderCrosshair("Enemy");
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  // Long enough for the rifle to be firing steadily, so the lift comes in the middle of a burst.
  game.Run(0.5f);
  Lift();
  // Read before any frame runs, so a shot on the way back into cover would make the counts differ.
  int atLift = Shots();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  EXPECT_EQ(Shots(), atLift);
}

TEST_F(PlayerInput, TheLastBulletKeepsThePlayerOutForTheRecoilThenReloadsInCover) {
  ASSERT_TRUE(ReachCover());
  PlaceUnderCrosshair("Enemy");
  // Set before the press, so that the first shot is also the last of the magazine.
  player.playerData.curBullet = 1;
  Press(Pad());
  ASSERT_TRUE(game.RunUntil([&] { return Shots() == 1; }, 60));
  EXPECT_EQ(player.playerData.curBullet, 0);
  // The magazine is empty, yet the reload has to wait: the player stays in Shoot until the recoil
  // time has passed.
  EXPECT_EQ(State(), PlayerState::Shoot);
  game.Run(static_cast<float>(InHand().RecoilTime) + 0.05f);
  EXPECT_TRUE(player.playerEnity->isReloading);
  // The message announces the reload as it starts: the size of the full magazine comes first and
  // the duration third, for the HUD's slider.
  const engine::Value& reload = probe->last["BATTLE_VIEW_BULLETCOUNT"]->Bodys();
  EXPECT_EQ(reload[0].AsInt(), InHand().Magazine);
  EXPECT_FALSE(reload[1].AsBool());
  EXPECT_FLOAT_EQ(reload[2].AsFloat(), static_cast<float>(InHand().ReloadTime));
  EXPECT_TRUE(reload[4].AsBool());
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  EXPECT_EQ(Shots(), 1);
  // The finger still down: back out as soon as the magazine is full.
  game.Run(static_cast<float>(InHand().ReloadTime));
  EXPECT_EQ(player.playerData.curBullet, InHand().Magazine);
  EXPECT_FALSE(player.playerEnity->isReloading);
  EXPECT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
}

TEST_F(PlayerInput, TheReloadButtonReloadsAndNoPopOutComesDuringIt) {
  ASSERT_TRUE(ReachCover());
  player.playerData.curBullet = 3;
  Tap(hud->btn_Reload.get());
  ASSERT_TRUE(player.playerEnity->isReloading);
  EXPECT_TRUE(hud->obj_bulletSlider->activeSelf());
  EXPECT_FALSE(player.ReloadClick());  // one reload at a time
  Press(Pad());
  // The press is held for half a second, far longer than a pop-out needs to begin, and the player
  // still stays in cover.
  game.Run(0.5f);
  EXPECT_EQ(State(), PlayerState::HideIdle);
  // Lifted before the reload ends, because a finger still down would bring the player out as soon
  // as the magazine is full.
  Lift();
  game.Run(static_cast<float>(InHand().ReloadTime));
  EXPECT_EQ(player.playerData.curBullet, InHand().Magazine);
  EXPECT_FALSE(hud->obj_bulletSlider->activeSelf());
  // Rounds left and magazine size are equal after a reload, so a magazine of 30 reads 30/30.
  EXPECT_EQ(hud->txt_mainBulletCount->text(), std::to_string(InHand().Magazine) + "/" + std::to_string(InHand().Magazine));
}

TEST_F(PlayerInput, AnEmptyMagazineStartsTheReloadInsteadOfAShot) {
  ASSERT_TRUE(ReachCover());
  PlaceUnderCrosshair("Enemy");
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  // Emptied only now, back in cover with the enemy still under the crosshair, so that OpenFire is
  // the first to meet the empty magazine.
  player.playerData.curBullet = 0;
  // Called directly, without a touch. The refusal itself starts the reload, and the count stays at
  // 0 until that is over.
  EXPECT_FALSE(player.OpenFire());
  EXPECT_TRUE(player.playerEnity->isReloading);
  EXPECT_EQ(player.playerData.curBullet, 0);
  EXPECT_NE(State(), PlayerState::Shoot);
}

TEST_F(PlayerInput, TheSniperPopsOutOnlyOntoATargetFiresOnReleaseAndDucksAfterItsRecoil) {
  ASSERT_TRUE(ReachCover());
  ASSERT_TRUE(TakeUpTheSniper());
  Press(Pad());  // on a wall: nothing
  game.Run(0.3f);
  EXPECT_EQ(State(), PlayerState::HideIdle);
  PlaceUnderCrosshair("Enemy", 30, 6);  // wide: the pop-out and the scope move the view a little
  DragBy({12, 0}, 1);  // past the drag threshold: the crosshair comes onto it
  game.Frame();        // the aim's cast sees it, the finger still down
  EXPECT_TRUE(IsExposed(State()));
  // The scope opens at half the view plus the lens and zooms in over StandUpTimeMutil x 0.333 s.
  engine::Camera* view = CameraManager::Instance().MainCamera.get();
  CameraComponent* rig = CameraManager::Instance().cameraComponent.get();
  float lens = static_cast<float>(InHand().SniperLens);
  float zoomTime = static_cast<float>(InHand().StandUpTimeMutil) * 0.333f;
  // The scope has already zoomed for one frame when it is read, so one step is taken off the
  // opening value. With a full view of 60, a lens of 20, a multiplier of 1 and frames of 1/60 s:
  // 30 + 20 - 40 / 0.333 / 60 = 48.0.
  EXPECT_NEAR(view->fieldOfView, rig->fovMax * 0.5f + lens - (rig->fovMax - lens) / zoomTime * engine::Time::deltaTime,
              1e-3f);
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  game.Run(0.4f);
  EXPECT_FLOAT_EQ(view->fieldOfView, lens);  // the scope's zoom is done
  // Read before the lift, because the sniper rifle fires on release and not while the finger is
  // down.
  int bullets = player.playerData.curBullet;
  Lift();
  ASSERT_TRUE(game.RunUntil([&] { return Shots() == 1; }, 10));
  EXPECT_EQ(player.playerData.curBullet, bullets - 1);
  EXPECT_TRUE(IsExposed(State()));
  // The recoil keeps the player out, then the duck starts by itself. The small addition puts the
  // check just past the end of the recoil.
  game.Run(static_cast<float>(InHand().RecoilTime) + 0.05f);
  EXPECT_EQ(player.playerEnity->CrossFadeState, PlayerState::HideIdle);
  EXPECT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
}

TEST_F(PlayerInput, ASniperReleaseBeforeItsIntervalDucksWithoutAShot) {
  ASSERT_TRUE(ReachCover());
  ASSERT_TRUE(TakeUpTheSniper());
  PlaceUnderCrosshair("Enemy", 30, 6);  // wide: the pop-out and the scope move the view a little
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 120));
  // This shot starts the interval that the second release runs into.
  ASSERT_EQ(Shots(), 1);
  Press(Pad());  // well within the rifle's 1.4 s
  // The interval does not hold back the pop-out, only the shot. The release then finds the rifle
  // not ready and goes straight to the duck.
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(player.playerEnity->CrossFadeState, PlayerState::HideIdle);
  EXPECT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
}

TEST_F(PlayerInput, TheGunChangeSwapsTheModelsAtAThirdOfASecondAndReturnsToCover) {
  ASSERT_TRUE(ReachCover());
  // Asking for the gun already held is refused, so no change starts and the tap below begins from
  // cover.
  EXPECT_FALSE(player.ChangeGunClick(ChangeGuntype::MainGun));  // already in hand
  Tap(hud->btn_second.get());
  ASSERT_EQ(State(), PlayerState::ChangeGun);
  // 0.25 s and then 0.45 s after the tap, either side of the swap. Until it happens the old gun is
  // still the current one, although the state is already ChangeGun.
  game.Run(0.25f);
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::MainGun);
  game.Run(0.2f);
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::SecondGun);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_CHANGEGUN"]->Bodys()[0].AsBool());
  EXPECT_TRUE(hud->obj_second->activeSelf());
  EXPECT_FALSE(hud->obj_main->activeSelf());
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  EXPECT_FLOAT_EQ(player.playerEnity->GetAnimatorFloat("HideIdleBlend"), 2 * player.playerEnity->Side());
}

TEST_F(PlayerInput, AGunChangeDuringAReloadStopsItAndReloadsTheEmptyGunTakenUp) {
  ASSERT_TRUE(ReachCover());
  player.playerData.secondBullet = 0;  // the sniper rifle comes up empty
  player.playerData.curBullet = 2;
  ASSERT_TRUE(player.ReloadClick());
  // Stops the reload midway: it has begun but is not yet due to fill the magazine.
  game.Run(0.5f);
  Tap(hud->btn_second.get());
  EXPECT_EQ(probe->Count("BATTLE_VIEW_STOP_RELOADBULLET"), 1);
  EXPECT_FALSE(hud->obj_bulletSlider->activeSelf());
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 120));
  // The two counters trade places with the guns: curBullet belongs to the gun in hand,
  // secondBullet to the one put away. The rifle's 2 are therefore found here after the change, and
  // the sniper rifle's 0 has become curBullet.
  EXPECT_EQ(player.playerData.secondBullet, 2);  // the stopped reload filled nothing
  EXPECT_TRUE(player.playerEnity->isReloading);  // the empty sniper rifle
}

TEST_F(PlayerInput, AGunChangeIsRefusedWhileRunningAndWithoutTheChangeDuringReloadsWaitsWithAToast) {
  ASSERT_TRUE(BuildPlayer());
  // Reloads, gun changes and cover changes are all refused until the first cover is reached.
  ASSERT_EQ(State(), PlayerState::Run);
  EXPECT_FALSE(player.ChangeGunClick(ChangeGuntype::SecondGun));
  EXPECT_FALSE(player.ReloadClick());
  EXPECT_FALSE(player.ChangePosClick());
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle));
  // With this off, a running reload blocks the gun change where it would otherwise be stopped by
  // it.
  GameGlobalData::isReloadBulletChangeGun = false;
  player.playerData.curBullet = 2;
  ASSERT_TRUE(player.ReloadClick());
  EXPECT_FALSE(player.ChangeGunClick(ChangeGuntype::SecondGun));
  EXPECT_EQ(probe->Count("TIP_VIEW_SHOW"), 1);
  EXPECT_TRUE(player.playerEnity->isReloading);
  // The setting is global and would change the gun-change tests that run after this one.
  GameGlobalData::isReloadBulletChangeGun = true;
}

TEST_F(PlayerInput, TheCoverButtonRunsToTheNextPointAndAnExposedPlayerDucksFirst) {
  ASSERT_TRUE(ReachCover());
  int from = player.playerEnity->moveTargetPointIndex;
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();  // still out for a tenth of a second
  Tap(hud->btn_ChangePosLeft->activeSelf() ? hud->btn_leftHide.get() : hud->btn_rightHide.get());
  // The tap does not cut the pose short. It replaces the blend's goal, so the run begins when the
  // blend is over.
  EXPECT_EQ(State(), PlayerState::StandbyIdle);
  EXPECT_EQ(player.playerEnity->CrossFadeState, PlayerState::ChangePosMove);
  ASSERT_TRUE(RunUntilState(PlayerState::ChangePosMove, 20));
  EXPECT_FALSE(player.ChangePosClick());  // not while running
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 600));
  EXPECT_NE(player.playerEnity->moveTargetPointIndex, from);
  // One for the first arrival in cover and one for this change.
  EXPECT_EQ(probe->Count("BATTLE_VIEW_GETPLAYERHIDE"), 2);
}

// ---- what a shot hits besides an enemy

// A breakable obstacle of a shipped level in plain view of the popped-out player, nearest the crosshair.
ScenceObsHp* ObstacleInView() {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  engine::Vector3 eye = camera->transform()->position();
  static const int kSolid = engine::LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"});
  ScenceObsHp* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& [key, obstacle] : SceneController::Instance().GetCurAreaData().scenceObsDic) {
    // An entry in the dictionary can be empty, and an obstacle may have no collider. Both are
    // passed over.
    auto* collider = obstacle ? obstacle->GetComponent<engine::Collider>() : nullptr;
    if (!collider || obstacle->isDeath) continue;
    engine::Vector3 to = collider->bounds().center - eye;
    engine::RaycastHit hit;
    // The first thing the ray meets must be the obstacle's own collider, otherwise something
    // stands in front of it. The extra unit of length makes sure that the ray reaches past the
    // centre it aims at.
    if (!engine::Physics::Raycast(eye, to, hit, to.magnitude() + 1, kSolid) || hit.collider() != collider) continue;
    engine::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
      const engine::Vector3& crosshair = PlayerManager::Instance().CursorScreenpoint;
    float d = engine::Vector2::Distance({screen.x, screen.y}, {crosshair.x, crosshair.y});
    // A point behind the camera can also be given screen coordinates, and z above 0 keeps those
    // out. With no obstacle in view the result stays null, which the caller has to check.
    if (screen.z > 0 && d < bestDistance) {
      best = obstacle.get();
      bestDistance = d;
    }
  }
  return best;
}

class PlayerShotAtAnObstacle : public PlayerInput {};

TEST_F(PlayerShotAtAnObstacle, TheRifleShootsABreakableObstacleAwayLeavingHolesUntilItBreaks) {
  ASSERT_TRUE(StartLevel(3));
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  ScenceObsHp* obstacle = ObstacleInView();
  ASSERT_NE(obstacle, nullptr);
  // Taken before steering, so that the loss below covers every shot counted from startShots on.
  const float full = obstacle->curHp;
  const int startShots = Shots();
  // Steers the crosshair until the first damage shows, running a plain frame whenever SteerToward
  // returns false. The 600 rounds keep a target that is never hit from hanging the test.
  for (int frame = 0; frame < 600 && obstacle->curHp == full; ++frame)
    if (!SteerToward(obstacle->GetComponent<engine::Collider>()->bounds().center)) game.Frame();
  ASSERT_LT(obstacle->curHp, full) << "the crosshair on it fires the rifle";
  // Each shot takes the gun's attack off; the obstacle keeps the shot's hole while it stands.
  EXPECT_FLOAT_EQ(full - obstacle->curHp, static_cast<float>(player.GetGunAttack()) * (Shots() - startShots));
  // A hole is attached as a child of the obstacle, so having children is the sign of it.
  EXPECT_FALSE(obstacle->transform()->children().empty());
  ASSERT_TRUE(game.RunUntil([&] { return obstacle->isDeath; }, 600)) << obstacle->curHp;
  EXPECT_FALSE(obstacle->gameObject()->activeSelf());  // the cover it gave is gone
}

class PlayerShotAtAMissile : public combat::testing::ProjectileBattle {};

TEST_F(PlayerShotAtAMissile, AMissileUnderTheCrosshairIsShotDownInTheAirAndHurtsNobody) {
  // This level offers the start skills at the first cover: declined as a player declines them.
  SkillView* offer = screens::testing::ScreenFixture::ViewOf<SkillView>();
  ASSERT_NE(offer, nullptr);
  Tap(offer->component->btn_giveUp.get());
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  // Launched as the boss launches one, flying in down the crosshair's line before it turns to the cover.
  enemies.SetCanThrowBombing(false);
  MissileBullet* missile = enemies.GetMissileBullet();
  ASSERT_NE(missile, nullptr);
  engine::Ray aim = CameraManager::Instance().MainCamera->ScreenPointToRay(player.CursorScreenpoint);
  const engine::Vector3 cover = CoverPosition();
  // The first two points lie 40 and 25 units along the crosshair's ray, so the missile flies down
  // the line of fire before it turns to the cover.
  const std::vector<engine::Vector3> path = {aim.origin + aim.direction * 40, aim.origin + aim.direction * 25, cover};
  missile->transform()->SetPosition(path.front());
  missile->StartMissileMove(CountingHurt(true), cover, path, 1, 1, false, 6);
  // Going inactive alone does not prove a hit, since a missile may also end at the cover. The
  // distance checked next tells the two apart.
  ASSERT_TRUE(game.RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 300)) << "shot down";
  EXPECT_GT(engine::Vector3::Distance(missile->transform()->position(), cover), 10) << "in the air, far from the cover";
  EXPECT_GE(probe->Count("BATTLE_VIEW_SHOOTANIM"), 1);
  // A further second, so that damage arriving late would still be counted.
  game.Run(1);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
}

// The rifleman 25 m ahead of the boss battle, shot on one of his colliders as the crosshair's cast finds it.
class PlayerShotAtAnEnemy : public combat::testing::BossBattle {
 protected:
  EnemyEnity& Rifleman() const { return *enemies.GetEnemyEnities().at(0); }
  // A head is found by its flag alone, whatever its bodyType, while a body part must be the Middle
  // one. Gives null if there is none, so the test checks both before using them.
  EnemyBody* Part(bool head) const {
    for (EnemyBody* body : Rifleman().GetComponentsInChildren<EnemyBody>())
      if (body->isHead == head && (head || body->bodyType == BodyType::Middle)) return body;
    return nullptr;
  }
  // The aim resting on `collider`, then one shot resolved; the hit points it took off.
  float ShootAt(const engine::Collider& collider) {
    engine::Vector3 eye = CameraManager::Instance().MainCamera->transform()->position();
    engine::Vector3 to = collider.bounds().center - eye;
    engine::RaycastHit hit;
    static const int kMask = engine::LayerMask::GetMask({"Enemy", "Defence"});
    // The ray starts one unit in front of the collider's centre and is two units long, so nothing
    // between the camera and the target can get in its way. The shield's test needs this too, with
    // the shield close to the body.
    EXPECT_TRUE(engine::Physics::Raycast(collider.bounds().center - to.normalized(), to, hit, 2, kMask));
    EXPECT_EQ(hit.collider(), &collider);
    // Puts the hit where Shoot looks for the aim's result. No frame runs between this and the
    // shot, so the aim's own cast cannot replace it.
    player.RayHitInfoEnity.RayInfo = hit;
    player.RayHitInfoEnity.IsColider = true;
    const float before = Rifleman().enemyData.CurHp;
    player.Shoot();
    return before - Rifleman().enemyData.CurHp;
  }
};

TEST_F(PlayerShotAtAnEnemy, ABodyTakesTheGunsAttackAHeadTwiceAndAShieldOnlyAHole) {
  // Far more than the shots can take off, so he survives them and no loss is cut short at zero.
  Rifleman().enemyData.CurHp = Rifleman().enemyData.CurAllHp = 100000;
  ASSERT_NE(Part(false), nullptr);
  ASSERT_NE(Part(true), nullptr);
  const float body = ShootAt(*Part(false)->GetComponent<engine::Collider>());
  EXPECT_GT(body, 0);
  EXPECT_FLOAT_EQ(ShootAt(*Part(true)->GetComponent<engine::Collider>()), 2 * body);
  // A shield held up in front of him: metal, a hole on it, no damage.
  engine::GameObject* shield = engine::GameObject::Create("Shield", Rifleman().transform());
  // The layer matters: the cast in ShootAt sees only Enemy and Defence.
  shield->SetLayer(engine::LayerMask::NameToLayer("Defence"));
  // 0.6 units from the body's centre towards the camera, so that the shield stands between the
  // two.
  shield->transform()->SetPosition(Part(false)->GetComponent<engine::Collider>()->bounds().center +
                                   (CameraManager::Instance().MainCamera->transform()->position() -
                                    Rifleman().transform()->position()).normalized() * 0.6f);
  auto* guard = shield->AddComponent<EnemyBody>();
  // The part is marked as a shield and tied to the rifleman, so damage wrongly passed on to him
  // would show in his hit points.
  guard->isDefence = true;
  guard->ParentEnity = &Rifleman();
  shield->AddComponent<engine::BoxCollider>()->SetSize({1, 1.2f, 0.1f});
  EXPECT_FLOAT_EQ(ShootAt(*shield->GetComponent<engine::Collider>()), 0);
  // The shield was created without children, so the single one found now was added by the shot.
  EXPECT_EQ(shield->transform()->children().size(), 1u) << "the hole";
}

}  // namespace

/*
 * Drives the camera manager singleton through loading, reset, saved sensitivities, a gun switch
 * and the boss's entrance, checking its own fields, the stored values and the messages it sends.
 * Init only starts the load: cameraComponent and MainCamera are filled on a later frame, so the
 * tests that touch the rig first run frames until it is there. Values to be read from the store
 * have to be in it before Init, and new ones reach it through Save.
 */
#include "combat/scene/CameraManager.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "tests/combat/enemies/BossBattleFixture.h"
#include "engine/core/Time.h"
#include "support/ScreenFixture.h"
#include "tests/combat/player/PlayerTables.h"
#include "tests/core/StoreFixture.h"

namespace {

using combat::testing::PlayerTables;
using engine::LogLevel;
using screens::testing::ScreenFixture;

TEST(CameraManager, LoadCameraLoadsTheRigUnderLayer70AndReportsOnALaterFrame) {
  StoreFixture store;
  ScreenFixture s;
  auto probe = s.Probe({"LOAD_CAMERA_FINISH"});
  CameraManager& cameras = CameraManager::Instance();
  cameras.Init();
  // A count of 0 here shows that the message is not sent from inside Init, so code straight after
  // the call cannot count on the rig.
  EXPECT_EQ(probe->Count("LOAD_CAMERA_FINISH"), 0);
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("LOAD_CAMERA_FINISH") > 0; }));
  EXPECT_EQ(probe->Count("LOAD_CAMERA_FINISH"), 1);
  ASSERT_NE(cameras.cameraComponent, nullptr);
  EXPECT_EQ(cameras.cameraComponent->transform()->parent(), UIViewManager::Instance().GetLayerTran(70));
  ASSERT_NE(cameras.MainCamera, nullptr);
  // MainCamera is the first entry of the rig's own list, not a separate camera, so the order of
  // that list decides which one the manager holds.
  EXPECT_EQ(cameras.MainCamera.get(), cameras.cameraComponent->cameras.front().get());
  EXPECT_NE(cameras.cameraComponent->shakeCameraComponent, nullptr);
  EXPECT_EQ(s.log.Count(LogLevel::Error), 0);
}

TEST(CameraManager, ResetAfterABattleReturnsTheRigToNeutralAndDoesNothingBeforeTheRig) {
  StoreFixture store;
  ScreenFixture s;
  CameraManager& cameras = CameraManager::Instance();
  cameras.CameraReset();  // no rig yet: the debug screen's refresh from the menu
  cameras.Init();
  ASSERT_TRUE(s.RunUntil([&] { return cameras.cameraComponent != nullptr; }));
  CameraComponent& rig = *cameras.cameraComponent;
  // The values set here differ from the 0, false and None expected below, so a reset that skips
  // one of these fields fails.
  rig.x = 12;
  rig.y = -4;
  rig.isOnDrag = true;
  rig.bossOffset_Y = -12.5f;
  rig.curCameraState = CameraComponent::CameraState::Shoot;
  cameras.MainCamera->fieldOfView = 25;
  cameras.CameraReset();
  EXPECT_EQ(rig.x, 0);
  EXPECT_EQ(rig.y, 0);
  EXPECT_FALSE(rig.isOnDrag);
  EXPECT_EQ(rig.bossOffset_Y, 0);
  EXPECT_EQ(rig.curCameraState, CameraComponent::CameraState::None);
  EXPECT_EQ(cameras.MainCamera->fieldOfView, rig.fovMax);
  EXPECT_FALSE(cameras.GetIsDrag());
}

TEST(CameraManager, SensitivitiesAreSavedUnderTheirKeysOnlyOnceRead) {
  StoreFixture store;
  PlayerTables tables;  // snipers 2 and 4
  store.store().SetFloat("sensitivity", 0.8f);
  // Only gun 4 gets a stored value. Gun 2 has none and must come out at the default of 0.5.
  store.store().SetFloat("sniperSensitivity_4", 0.3f);
  ScreenFixture s;
  PlayerManager::Instance().InitData();
  CameraManager& cameras = CameraManager::Instance();

  cameras.Save();  // nothing read yet: the stored values stand
  EXPECT_FLOAT_EQ(store.store().GetFloat("sensitivity"), 0.8f);

  cameras.Init();
  ASSERT_TRUE(s.RunUntil([&] { return cameras.cameraComponent != nullptr; }));
  EXPECT_FLOAT_EQ(cameras.GetSensitivity(), 0.8f);
  ASSERT_EQ(cameras.gunShootSensitivity.size(), 2u);
  EXPECT_FLOAT_EQ(cameras.gunShootSensitivity.at(4)->settingSentivity, 0.3f);
  EXPECT_FLOAT_EQ(cameras.gunShootSensitivity.at(2)->settingSentivity, 0.5f);

  cameras.SetSensitivity(1.7f);  // clamped
  EXPECT_FLOAT_EQ(cameras.GetSensitivity(), 1.0f);
  // The call takes no gun id: the value goes to the record of the current second gun, so key 2 is
  // saved as 0.9 while gun 4 keeps its 0.3.
  cameras.SetSniperSensitivity(0.9f);  // the battle's second gun is 2
  cameras.Save();
  EXPECT_FLOAT_EQ(store.store().GetFloat("sensitivity"), 1.0f);
  EXPECT_FLOAT_EQ(store.store().GetFloat("sniperSensitivity_2"), 0.9f);
  EXPECT_FLOAT_EQ(store.store().GetFloat("sniperSensitivity_4"), 0.3f);
}

TEST(CameraManager, ASecondGunWithoutARecordGetsADefaultThatIsNotKept) {
  StoreFixture store;
  PlayerTables tables;
  engine::testing::EngineFixture e;
  PlayerManager::Instance().InitData();
  // Set after InitData, so the id stands whatever InitData chose.
  PlayerManager::Instance().playerData._curSecondGunId = 3;  // a rifle: no scope record
  CameraManager& cameras = CameraManager::Instance();
  auto record = cameras.GetSniperSensitivity();
  EXPECT_FLOAT_EQ(record->settingSentivity, 0.5f);
  EXPECT_FLOAT_EQ(record->configSentivity, 1.0f);
  // Gun 3 has no record to hold the 0.1, so the next read gives 0.5 again.
  cameras.SetSniperSensitivity(0.1f);
  EXPECT_FLOAT_EQ(cameras.GetSniperSensitivity()->settingSentivity, 0.5f);
}

TEST(CameraManager, SwitchGunTellsTheHudWhetherTheGunIsASniperItsIntervalAndItsLens) {
  StoreFixture store;
  ScreenFixture s;
  auto probe = s.Probe({"BATTLE_VIEW_CHANGEGUN"});
  GunConfigStruct gun = combat::testing::Gun(12, 2, 0, 5);
  gun.ShootTime = 1.2;
  gun.SniperLensShow = 1.5;
  CameraManager::Instance().SwitchGun(gun);
  ASSERT_EQ(probe->Count("BATTLE_VIEW_CHANGEGUN"), 1);
  // Listeners read the body by position: sniper flag, then shot interval, then lens value.
  const engine::Value& body = probe->last["BATTLE_VIEW_CHANGEGUN"]->Bodys();
  EXPECT_TRUE(body[0].AsBool());
  EXPECT_FLOAT_EQ(body[1].AsFloat(), 1.2f);
  EXPECT_FLOAT_EQ(body[2].AsFloat(), 1.5f);
}

// ---- the boss's entrance, as the enemy side calls it in

class BossView : public combat::testing::BossBattle {};

TEST_F(BossView, TheBossEntranceTiltsTheViewToTheScenesBossPitchAndDucksIntoCover) {
  CameraComponent* rig = CameraManager::Instance().cameraComponent.get();
  ASSERT_NE(rig, nullptr);
  player.PlayerPointDown();  // out of cover when the boss comes
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  ASSERT_NE(CallIn(), nullptr) << Errors();
  // The target pitch and position offset are in place as soon as the boss is called in. The view's
  // own y is checked after 1.1 s of play, by when it must have reached the same pitch.
  EXPECT_FLOAT_EQ(rig->bossOffset_Y, rig->BossOffsetY);
  EXPECT_EQ(rig->_bossCameraPosOffset, rig->BossCameraPosOffset);
  game.Run(1.1f);
  EXPECT_FLOAT_EQ(rig->y, rig->BossOffsetY);
  EXPECT_EQ(rig->curCameraState, CameraComponent::CameraState::None);
}

}  // namespace

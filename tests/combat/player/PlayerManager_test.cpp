#include "combat/player/PlayerManager.h"

#include <gtest/gtest.h>

#include "core/framework/GameUtils.h"
#include "support/ScreenFixture.h"
#include "tests/combat/player/PlayerTables.h"
#include "tests/core/StoreFixture.h"
#include "tests/core/assets/TestPackage.h"

namespace {

using combat::testing::PlayerTables;
using engine::LogLevel;
using Game::ABSystem::testing::TestPackage;
using screens::testing::ScreenFixture;

std::string Template(const std::string& root) {
  return R"({"format": "sandbag-template", "version": 1, "root": )" + root + "}";
}

// The body, shadow, hand and the templates of guns 2, 3 and 4.
void WritePlayerTemplates(TestPackage& package) {
  package
      .Asset("Assets.Project.Prefabs.Player.Player_Soldier.prefab", "template", {},
             Template(R"({"name": "Player_Soldier", "components": [{"type": "PlayerEnity", "fields": {
                 "MainGunBoneTran": "MainBone", "SecondGunBoneTran": "BackBone"}}],
                 "children": [{"name": "MainBone"}, {"name": "BackBone"}]})"))
      .Asset("Assets.Project.Prefabs.Player.PlayerProjectorShadow.prefab", "template", {},
             Template(R"({"name": "PlayerProjectorShadow"})"))
      .Asset("Assets.Project.Prefabs.Player.PlayerHand_Soldier.prefab", "template", {},
             Template(R"({"name": "PlayerHand_Soldier", "components": [{"type": "PlayerHand", "fields": {
                 "WeaponPos": "WeaponPos"}}], "children": [{"name": "WeaponPos"}]})"));
  for (int id : {2, 3, 4}) {
    std::string name = "Gun_" + std::to_string(id);
    package.Asset("Assets.Project.Prefabs.Gun." + name + ".prefab", "template", {},
                  Template(R"({"name": ")" + name + R"(", "components": [{"type": "GunEnity", "fields": {
                      "FirePos": "Fire", "BulletShellPos": "Shell"}}], "children": [{"name": "Fire"}, {"name": "Shell"}]})"));
  }
  package.Write();
}

class PlayerBuild : public ::testing::Test {
 protected:
  PlayerBuild() { WritePlayerTemplates(package); }

  void SetUp() override {
    screens = std::make_unique<ScreenFixture>();
    probe = screens->Probe({"LOAD_PLAYER_FINISH", "BATTLE_VIEW_PLAYERHP", "BATTLE_VIEW_BULLETCOUNT"});
    player.InitData();
  }

  bool Build() {
    player.CreatePlayer();
    return screens->RunUntil([&] { return probe->Count("LOAD_PLAYER_FINISH") > 0; });
  }

  StoreFixture store;
  PlayerTables tables;
  TestPackage package;
  std::unique_ptr<ScreenFixture> screens;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
  PlayerManager& player = PlayerManager::Instance();
};

TEST_F(PlayerBuild, BuildsBodyHandAndBothGunsThenReportsWithFullHitPointsAndAmmunition) {
  ASSERT_TRUE(Build());
  EXPECT_EQ(probe->Count("LOAD_PLAYER_FINISH"), 1);
  ASSERT_NE(player.playerEnity, nullptr);
  EXPECT_EQ(player.playerEnity->transform()->parent(), UIViewManager::Instance().GetLayerTran(75));
  EXPECT_EQ(player.playerEnity->_fsmKey, "PlayerActor_01");
  ASSERT_NE(player.mainGunEnity, nullptr);
  ASSERT_NE(player.secondGunEnity, nullptr);
  ASSERT_NE(player.animBoneGunEnity, nullptr);
  EXPECT_EQ(player.mainGunEnity->GunId, 3);
  EXPECT_EQ(player.mainGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  EXPECT_EQ(player.secondGunEnity->transform()->parent(), player.playerEnity->SecondGunBoneTran.get());
  EXPECT_EQ(player.animBoneGunEnity->transform()->parent(), player.CurPlayerHand->WeaponPos.get());
  // Shots of the main gun leave from the gun in the hand.
  EXPECT_EQ(player.mainGunEnity->FirePos.get(), player.animBoneGunEnity->FirePos.get());
  EXPECT_EQ(player.curGunEnity.get(), player.mainGunEnity.get());
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::MainGun);
  EXPECT_EQ(player.playerData.curBullet, 25);
  EXPECT_EQ(player.playerData.secondBullet, 5);
  EXPECT_EQ(player.playerData.curHp, 110);
  EXPECT_GE(probe->Count("BATTLE_VIEW_PLAYERHP"), 1);
  EXPECT_GE(probe->Count("BATTLE_VIEW_BULLETCOUNT"), 1);
  EXPECT_EQ(screens->log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerBuild, TheHudGetsTheCountsAndHitPointsInItsBodyLayout) {
  ASSERT_TRUE(Build());
  const engine::Value& bullets = probe->last["BATTLE_VIEW_BULLETCOUNT"]->Bodys();
  ASSERT_EQ(bullets.Size(), 5u);
  EXPECT_EQ(bullets[0].AsInt(), 25);
  EXPECT_TRUE(bullets[1].AsBool());
  EXPECT_FLOAT_EQ(bullets[2].AsFloat(), 0.0f);
  EXPECT_EQ(bullets[3].AsInt(), 5);
  EXPECT_FALSE(bullets[4].AsBool());
  const engine::Value& hp = probe->last["BATTLE_VIEW_PLAYERHP"]->Bodys();
  ASSERT_EQ(hp.Size(), 3u);
  EXPECT_EQ(hp[0].AsInt(), 110);
  EXPECT_EQ(hp[1].AsInt(), 110);
  EXPECT_TRUE(hp[2].IsEmpty());
}

TEST_F(PlayerBuild, DeathPutsAwayTheGunOnTheBackAndStopsTheSoldier) {
  ASSERT_TRUE(Build());
  player.Death();
  EXPECT_FALSE(player.playerEnity->SecondGunBoneTran->gameObject()->activeSelf());
  EXPECT_FALSE(player.CurPlayerHand->gameObject()->activeSelf());
  EXPECT_EQ(screens->log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerBuild, ASecondGunTrialStartsTheBattleWithTheTrialSniperInHand) {
  player.SetTryUseWeapon(4);
  ASSERT_TRUE(Build());
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::SecondGun);
  EXPECT_EQ(player.curGunEnity.get(), player.secondGunEnity.get());
  EXPECT_EQ(player.secondGunEnity->GunId, 4);
  EXPECT_EQ(player.secondGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  EXPECT_EQ(player.playerData.curBullet, 7);
  EXPECT_EQ(player.playerData.secondBullet, 25);
  player.ChangeGunModel();
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::MainGun);
  EXPECT_EQ(player.mainGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  EXPECT_EQ(player.playerData.curBullet, 25);
}

TEST_F(PlayerBuild, AMainGunMissingFromTheTableStopsTheChainBeforeAnyGun) {
  player.playerData._curMainGunId = 42;
  EXPECT_FALSE(Build());
  EXPECT_TRUE(screens->log.Contains("[CreateGun] Config Is Error42", LogLevel::Error));
  EXPECT_EQ(player.mainGunEnity, nullptr);
  EXPECT_EQ(player.secondGunEnity, nullptr);
}

TEST_F(PlayerBuild, TeardownDestroysWhatWasBuiltAndATeardownMidChainDropsTheRest) {
  ASSERT_TRUE(Build());
  player.DestroyAll();
  screens->Frame();
  EXPECT_EQ(player.playerEnity, nullptr);
  EXPECT_EQ(player.mainGunEnity, nullptr);
  EXPECT_EQ(player.animBoneGunEnity, nullptr);
  EXPECT_EQ(player.CurPlayerHand, nullptr);
  EXPECT_EQ(player.PlayerProjectorShadow, nullptr);

  player.CreatePlayer();
  player.DestroyAll();  // "GAME_MAIN" while the battle still loads
  screens->Frames(30);
  EXPECT_EQ(probe->Count("LOAD_PLAYER_FINISH"), 1);
  EXPECT_EQ(player.playerEnity, nullptr);
}

TEST(PlayerManager, TeardownWithNothingBuiltDoesNothingHarmful) {
  StoreFixture store;
  engine::testing::EngineFixture e;
  PlayerManager& player = PlayerManager::Instance();
  player.DestroyAll();
  player.DestroyAll();
  player.ShowHandActive(true);
  e.Frame();
  EXPECT_EQ(player.playerEnity, nullptr);
  EXPECT_FALSE(player.isInvincible);
  EXPECT_EQ(e.log.Count(LogLevel::Error), 0);
}

TEST(PlayerManager, TrialFlagsAreSetPerSlotAndClearedTogether) {
  StoreFixture store;
  PlayerTables tables;
  PlayerManager& player = PlayerManager::Instance();
  player.InitData();
  player.SetTryUseWeapon(1);
  player.SetTryUseWeapon(4);
  EXPECT_EQ(player.playerData.GetMainId(), 1);
  EXPECT_EQ(player.playerData.GetSecondId(), 4);
  player.ResetTryUseWeapon();
  EXPECT_EQ(player.playerData.GetMainId(), 3);
  EXPECT_EQ(player.playerData.GetSecondId(), 2);
}

TEST(PlayerManager, UpgradesRiseWithoutACapAndTheCostPastTheTopIsTheTopRows) {
  StoreFixture store;
  PlayerTables tables;
  PlayerManager& player = PlayerManager::Instance();
  player.InitData();
  EXPECT_FALSE(player.IsMaxLevel(PlayerAttribute::HpAttribute));
  for (int i = 0; i < 3; ++i) player.SetDataLvUp(PlayerAttribute::HpAttribute);
  EXPECT_EQ(player.GetCurHpLv(), 4);
  EXPECT_TRUE(player.IsMaxLevel(PlayerAttribute::HpAttribute));
  EXPECT_FALSE(player.IsMaxLevel(PlayerAttribute::AttackAttribute));
  player.SetDataLvUp(PlayerAttribute::AttackAttribute);
  std::vector<std::string> attack = player.GetLvData(PlayerAttribute::AttackAttribute);
  ASSERT_EQ(attack.size(), 2u);
  EXPECT_EQ(attack[0], GameUtils::FloatToUnit(20));
  EXPECT_EQ(attack[1], GameUtils::FloatToUnit(1500));
  std::vector<std::string> hp = player.GetLvData(PlayerAttribute::HpAttribute);
  EXPECT_EQ(hp[1], GameUtils::FloatToUnit(3000));  // level 5 is past the table: the level-3 row
}

TEST(PlayerManager, AReviveRefillsTheSoldierAndGrantsEightSecondsOfInvincibility) {
  StoreFixture store;
  PlayerTables tables;
  ScreenFixture s;
  auto probe = s.Probe({"BATTLE_VIEW_INVICIBLE", "BATTLE_VIEW_PLAYERHP"});
  PlayerManager& player = PlayerManager::Instance();
  player.InitData();
  player.playerData.curHp = -30;
  player.playerData._isDeath = true;
  player.Revive();
  EXPECT_EQ(player.playerData.curHp, 110);
  EXPECT_FALSE(player.playerData.isDeath());
  EXPECT_TRUE(player.isInvincible);
  ASSERT_EQ(probe->Count("BATTLE_VIEW_INVICIBLE"), 1);
  EXPECT_FLOAT_EQ(probe->last["BATTLE_VIEW_INVICIBLE"]->Body().AsFloat(), 8.0f);
  s.Run(7.9f);
  EXPECT_TRUE(player.isInvincible);
  s.Run(0.2f);
  EXPECT_FALSE(player.isInvincible);
}

}  // namespace

/*
 * Builds the player through the fixture's BuildPlayer and then reads the bodies, guns, pools and
 * notifications left behind on the player manager. The PlayerBuild tests need that whole load
 * chain to have run, so they assert its result before touching a pointer. The plain tests at the
 * end skip the chain: they take the PlayerManager singleton and, where levels or guns matter, fill
 * PlayerTables before InitData. Notifications are caught by a probe that counts them by name and
 * keeps the last one, so it has to be listening before the call under test.
 */
#include "combat/player/PlayerManager.h"

#include <gtest/gtest.h>

#include "core/data/GunBaseConfigData.h"
#include "engine/render/MeshRenderer.h"
#include "core/framework/GameUtils.h"
#include "core/ui/UIViewManager.h"
#include "tests/combat/player/PlayerBattleFixture.h"
#include "tests/combat/player/PlayerTables.h"
#include "tests/core/StoreFixture.h"

namespace {

using combat::testing::PlayerTables;
using engine::LogLevel;
using screens::testing::ScreenFixture;

class PlayerBuild : public combat::testing::PlayerBattle {};

TEST_F(PlayerBuild, BuildsBodyHandAndBothGunsThenReportsWithFullHitPointsAndAmmunition) {
  // An assertion and not an expectation: after a failed build the pointers below may be null, and
  // reading through them would crash the run instead of failing one test.
  ASSERT_TRUE(BuildPlayer());
  EXPECT_EQ(probe->Count("LOAD_PLAYER_FINISH"), 1);
  ASSERT_NE(player.playerEnity, nullptr);
  EXPECT_EQ(player.playerEnity->transform()->parent(), UIViewManager::Instance().GetLayerTran(75));
  EXPECT_EQ(player.playerEnity->_fsmKey, "PlayerActor_01");
  ASSERT_NE(player.mainGunEnity, nullptr);
  ASSERT_NE(player.secondGunEnity, nullptr);
  ASSERT_NE(player.animBoneGunEnity, nullptr);
  int mainId = player.playerData.GetMainId();
  int secondId = player.playerData.GetSecondId();
  EXPECT_EQ(player.mainGunEnity->GunId, mainId);
  EXPECT_EQ(player.mainGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  EXPECT_EQ(player.secondGunEnity->transform()->parent(), player.playerEnity->SecondGunBoneTran.get());
  // The main gun exists twice: one model hangs on the body's bone, this one sits in the
  // first-person hand.
  EXPECT_EQ(player.animBoneGunEnity->transform()->parent(), player.CurPlayerHand->WeaponPos.get());
  // Shots of the main gun leave from the gun in the hand.
  EXPECT_EQ(player.mainGunEnity->FirePos.get(), player.animBoneGunEnity->FirePos.get());
  EXPECT_EQ(player.curGunEnity.get(), player.mainGunEnity.get());
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::MainGun);
  // curBullet belongs to the gun in hand and secondBullet to the other one, so the two trade
  // places when the guns do.
  EXPECT_EQ(player.playerData.curBullet, Gun(mainId).Magazine);
  EXPECT_EQ(player.playerData.secondBullet, Gun(secondId).Magazine);
  EXPECT_EQ(player.playerData.curHp, player.playerData.FullHp());
  // The player's projector shadow draws the body and, once taken in, both guns.
  ASSERT_NE(player.PlayerProjectorShadow, nullptr);
  ASSERT_NE(player.playerEnity->renderVis, nullptr);
  EXPECT_FALSE(player.playerEnity->renderVis->ModelRender.empty());
  auto& guns = player.playerEnity->renderVis->GunRender;
  // Finds the gun's mesh renderer and looks for that very object in GunRender, so a renderer of
  // some other model does not count.
  auto drawn = [&](GunEnity* gun) {
    auto* part = gun->GetComponentInChildren<engine::MeshRenderer>();
    return std::any_of(guns.begin(), guns.end(), [&](const auto& r) { return r.get() == part; });
  };
  EXPECT_TRUE(drawn(player.mainGunEnity.get()));
  EXPECT_TRUE(drawn(player.secondGunEnity.get()));
  EXPECT_GT(player.playerData.curHp, 0);
  // The build may refresh the HUD more than once, hence at least one; LOAD_PLAYER_FINISH above
  // must come exactly once.
  EXPECT_GE(probe->Count("BATTLE_VIEW_PLAYERHP"), 1);
  EXPECT_GE(probe->Count("BATTLE_VIEW_BULLETCOUNT"), 1);
  EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << Errors();
}

TEST_F(PlayerBuild, EachGunHasItsFlashItsTracerPoolAndTheShellsAreShared) {
  ASSERT_TRUE(BuildPlayer());
  for (GunEnity* gun : {player.mainGunEnity.get(), player.secondGunEnity.get()}) {
    ASSERT_NE(gun->MuzzleFire, nullptr);
    EXPECT_EQ(gun->MuzzleFire->transform()->parent(), gun->FirePos.get());
    EXPECT_FLOAT_EQ(gun->MuzzleFire->t, GunBaseConfigData::Instance().GetShootTime(gun->GunData));
    ASSERT_NE(gun->BulletEnity, nullptr);
    // The gun's own tracer stays inactive; it is the one handed to InitBulletPool, as the next
    // test does by hand.
    EXPECT_FALSE(gun->BulletEnity->gameObject()->activeSelf());
    EXPECT_EQ(gun->BulletEnity->BulletName, gun->GunData.BulletName);
    EXPECT_FLOAT_EQ(gun->BulletEnity->Speed, GunBaseConfigData::Instance().GetBulletSpeed(gun->GunData));
  }
  // The first-person flash is drawn only by the camera that shows the hand.
  EXPECT_EQ(player.mainGunEnity->MuzzleFire->gameObject()->layer(), engine::LayerMask::NameToLayer("Hand"));
  // A rifle and a sniper rifle: two queues of 5; both guns' shells share one pool of 10.
  EXPECT_EQ(player.BulletPool.size(), 2u);
  // The pool maps a tracer name to its queue. Two guns with different tracers give 2 queues of 5,
  // while their shells, 5 for either gun, add up to 10 in one pool.
  for (const auto& [name, queue] : player.BulletPool) EXPECT_EQ(queue.size(), 5u) << name;
  EXPECT_EQ(player.BulletShellPool.size(), 10u);
  ASSERT_NE(player.bulletShellObj, nullptr);
  EXPECT_FALSE(player.bulletShellObj->gameObject()->activeSelf());
}

TEST_F(PlayerBuild, TracersOfOneNameShareAQueueAndOneBackFromAClearedPoolGetsANewQueue) {
  ASSERT_TRUE(BuildPlayer());
  BulletProjectile& tracer = *player.mainGunEnity->BulletEnity;
  player.InitBulletPool(tracer);  // a second gun whose row names the same tracer
  // A repeated name adds to what is there and replaces nothing: 5 + 5 tracers in the one queue, 10
  // + 5 shells.
  EXPECT_EQ(player.BulletPool[tracer.BulletName].size(), 10u);
  EXPECT_EQ(player.BulletShellPool.size(), 15u);
  // A tracer in flight while the pools are emptied still finds a queue when it lands.
  engine::RaycastHit hit;
  // The point lies 30 units off, and no frame runs before the tracer is returned, so it is still
  // at its starting place when its position is compared.
  hit.point = player.curGunEnity->FirePos->position() + engine::Vector3(0, 0, 30);
  player.SpawnBullet(hit);
  ASSERT_EQ(player.shootingBulletList.size(), 1u);
  // Fetched before the return, because ReclyBullet takes the tracer out of this list; the object
  // itself lives on, inactive.
  BulletProjectile* flying = player.shootingBulletList.front().get();
  EXPECT_EQ(flying->transform()->position(), player.animBoneGunEnity->FirePos->position()) << "from the hand's gun";
  player.BulletPool.clear();
  player.ReclyBullet(flying);
  // Indexing a missing name would create an empty queue, so the size is what proves the tracer was
  // put back.
  ASSERT_EQ(player.BulletPool[tracer.BulletName].size(), 1u);
  EXPECT_FALSE(flying->gameObject()->activeSelf());
  EXPECT_TRUE(player.shootingBulletList.empty());
  player.ReclyBullet(flying);  // already back: not queued twice
  EXPECT_EQ(player.BulletPool[tracer.BulletName].size(), 1u);
}

TEST_F(PlayerBuild, TheHudGetsTheCountsAndHitPointsInItsBodyLayout) {
  ASSERT_TRUE(BuildPlayer());
  // Listeners read this body by position: ammunition of the gun in hand at 0, of the other gun at
  // 3. Reordering or shortening it would break them without a compile error.
  const engine::Value& bullets = probe->last["BATTLE_VIEW_BULLETCOUNT"]->Bodys();
  ASSERT_EQ(bullets.Size(), 5u);
  EXPECT_EQ(bullets[0].AsInt(), player.playerData.curBullet);
  EXPECT_TRUE(bullets[1].AsBool());
  EXPECT_FLOAT_EQ(bullets[2].AsFloat(), 0.0f);
  EXPECT_EQ(bullets[3].AsInt(), player.playerData.secondBullet);
  EXPECT_FALSE(bullets[4].AsBool());
  const engine::Value& hp = probe->last["BATTLE_VIEW_PLAYERHP"]->Bodys();
  ASSERT_EQ(hp.Size(), 3u);
  // Nobody has been hit yet, so 0 and 1 hold the same number. The empty value at 2 still counts
  // towards the size of 3.
  EXPECT_EQ(hp[0].AsInt(), player.playerData.DefaultHp);
  EXPECT_EQ(hp[1].AsInt(), player.playerData.DefaultHp);
  EXPECT_TRUE(hp[2].IsEmpty());
}

TEST_F(PlayerBuild, DeathPutsAwayTheGunOnTheBackAndStopsTheSoldier) {
  ASSERT_TRUE(ReachCover());
  ASSERT_NE(player.playerEnity->AIAgent, nullptr);
  // Drops whatever was logged on the way to cover, so the error count at the end covers Death
  // alone.
  game.log.Clear();
  player.Death();
  // The bone itself is switched off, which hides the gun hanging from it.
  EXPECT_FALSE(player.playerEnity->SecondGunBoneTran->gameObject()->activeSelf());
  EXPECT_FALSE(player.CurPlayerHand->gameObject()->activeSelf());
  EXPECT_TRUE(player.playerEnity->AIAgent->isStopped());
  EXPECT_EQ(State(), PlayerState::Dead);
  EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << Errors();
}

TEST_F(PlayerBuild, ASecondGunTrialStartsTheBattleWithTheTrialSniperInHand) {
  int trial = 11;  // a locked sniper rifle
  ASSERT_TRUE(Gun(trial).IsSniper());
  // Must come before the build, which picks the guns to load and the one to hold from the trial
  // id.
  player.SetTryUseWeapon(trial);
  ASSERT_TRUE(BuildPlayer());
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::SecondGun);
  EXPECT_EQ(player.curGunEnity.get(), player.secondGunEnity.get());
  EXPECT_EQ(player.secondGunEnity->GunId, trial);
  // The bone follows the gun's role, not its slot: the second gun is in hand, so it takes the bone
  // where the main gun hangs in a normal build.
  EXPECT_EQ(player.secondGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  int mainMagazine = Gun(player.playerData.GetMainId()).Magazine;
  EXPECT_EQ(player.playerData.curBullet, Gun(trial).Magazine);
  EXPECT_EQ(player.playerData.secondBullet, mainMagazine);
  // Swaps the guns and their counts. Nothing was fired, so the main gun comes up with its full
  // magazine.
  player.ChangeGunModel();
  EXPECT_EQ(player.CurGuntype, ChangeGuntype::MainGun);
  EXPECT_EQ(player.mainGunEnity->transform()->parent(), player.playerEnity->MainGunBoneTran.get());
  EXPECT_EQ(player.playerData.curBullet, mainMagazine);
}

TEST_F(PlayerBuild, AMainGunMissingFromTheTableStopsTheChainBeforeAnyGunAndLeavesForTheMenu) {
  // No row has this id. The error text is followed directly by the id, which gives "Error42"
  // below.
  player.playerData._curMainGunId = 42;
  EXPECT_FALSE(BuildPlayer());
  EXPECT_TRUE(game.log.Contains("[CreateGun] Config Is Error42", LogLevel::Error));
  EXPECT_EQ(player.mainGunEnity, nullptr);
  // The main gun is created before the second, so a failure there must leave both pointers null.
  EXPECT_EQ(player.secondGunEnity, nullptr);
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
  EXPECT_EQ(probe->Count("TIP_VIEW_SHOW"), 1);
}

TEST_F(PlayerBuild, TeardownDestroysWhatWasBuiltAndATeardownMidChainDropsTheRest) {
  ASSERT_TRUE(BuildPlayer());
  GameManager::PlayerFsmMgr()->Shutdown();
  player.DestroyAll();
  // Lets a frame pass so that the destruction is complete before the pointers are compared with
  // null.
  game.Frame();
  EXPECT_EQ(player.playerEnity, nullptr);
  EXPECT_EQ(player.mainGunEnity, nullptr);
  EXPECT_EQ(player.animBoneGunEnity, nullptr);
  EXPECT_EQ(player.CurPlayerHand, nullptr);
  EXPECT_EQ(player.PlayerProjectorShadow, nullptr);
  EXPECT_TRUE(player.BulletPool.empty());
  EXPECT_TRUE(player.BulletShellPool.empty());

  // Starts the chain without waiting for it, so the teardown on the next line lands in the middle
  // of loading.
  player.CreatePlayer();
  player.DestroyAll();  // "GAME_MAIN" while the battle still loads
  // Gives a load step that outlived the teardown time to show itself. The count of 1 below is
  // still the first build's.
  game.Frames(30);
  EXPECT_EQ(probe->Count("LOAD_PLAYER_FINISH"), 1);
  EXPECT_EQ(player.playerEnity, nullptr);
}

TEST(PlayerManager, TeardownWithNothingBuiltDoesNothingHarmful) {
  StoreFixture store;
  engine::testing::EngineFixture e;
  PlayerManager& player = PlayerManager::Instance();
  // There is no body, hand, gun or pool here: both teardowns and the hand switch after them have
  // to cope with null pointers.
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
  // The slot follows from the gun's ShootType: 1 is a rifle and goes to the main slot, 4 is a
  // sniper rifle and goes to the second. Neither call may undo the other.
  player.SetTryUseWeapon(1);
  player.SetTryUseWeapon(4);
  EXPECT_EQ(player.playerData.GetMainId(), 1);
  EXPECT_EQ(player.playerData.GetSecondId(), 4);
  player.ResetTryUseWeapon();
  // Back to owned guns: 3 is the one unlocked rifle, 2 the first of the two unlocked sniper
  // rifles.
  EXPECT_EQ(player.playerData.GetMainId(), 3);
  EXPECT_EQ(player.playerData.GetSecondId(), 2);
}

TEST(PlayerManager, UpgradesRiseWithoutACapAndTheCostPastTheTopIsTheTopRows) {
  StoreFixture store;
  PlayerTables tables;
  PlayerManager& player = PlayerManager::Instance();
  player.InitData();
  EXPECT_FALSE(player.IsMaxLevel(PlayerAttribute::HpAttribute));
  // Three steps from level 1 lead to 4, one more than the table has rows; the level itself is not
  // clamped.
  for (int i = 0; i < 3; ++i) player.SetDataLvUp(PlayerAttribute::HpAttribute);
  EXPECT_EQ(player.GetCurHpLv(), 4);
  EXPECT_TRUE(player.IsMaxLevel(PlayerAttribute::HpAttribute));
  EXPECT_FALSE(player.IsMaxLevel(PlayerAttribute::AttackAttribute));
  player.SetDataLvUp(PlayerAttribute::AttackAttribute);
  // The pair is the value at the current level and the cost of the next. At attack level 2 that is
  // 10 * 2 = 20 from row 2 and 500 * 3 = 1500 from row 3.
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
  // Below zero on purpose: Revive has to set the hit points, not add to them. Adding 110 to -30
  // would give 80.
  player.playerData.curHp = -30;
  player.playerData._isDeath = true;
  player.Revive();
  // Level 1 gives 100 + 10 * 1, and the skin adds 0.
  EXPECT_EQ(player.playerData.curHp, 110);
  EXPECT_FALSE(player.playerData.isDeath());
  EXPECT_TRUE(player.isInvincible);
  ASSERT_EQ(probe->Count("BATTLE_VIEW_INVICIBLE"), 1);
  EXPECT_FLOAT_EQ(probe->last["BATTLE_VIEW_INVICIBLE"]->Body().AsFloat(), 8.0f);
  // The two runs end at 7.9 and 8.1 seconds, on either side of the 8 the HUD was told.
  s.Run(7.9f);
  EXPECT_TRUE(player.isInvincible);
  s.Run(0.2f);
  EXPECT_FALSE(player.isInvincible);
}

}  // namespace

/*
 * Checks which hits the player takes and what an accepted hit sets off: hit points, HUD messages,
 * camera shake, sound, death, revive and the tips to change cover. Most tests reach cover first,
 * force the wanted state directly and then strike through one helper, so the outcome depends on
 * state and flags and not on input timing. Results are read from the player's data and from
 * counted messages. Effects that come later, such as the failure message and the shield, are
 * checked by running the game to just before and just after their moment. Game state and skill
 * flags are shared by the whole program, so a test that changes them for one check sets them back.
 */
#include "combat/player/PlayerManager.h"

#include <gtest/gtest.h>

#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyManager.h"
#include "core/assets/AudioManager.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

using engine::LogLevel;

class PlayerDamage : public combat::testing::PlayerBattle {
 protected:
  // Enters a state without input or waiting. The body must exist, so it comes after the player has
  // been built.
  void Put(PlayerState state) { player.playerEnity->ChangeSkillState(state, PlayerState::None); }
  int Hp() const { return player.playerData.curHp; }
  // The order of the two flags differs from that of Hurt: here noDefence comes first. Hit(10,
  // true) is a blast that cover does not stop, Hit(10, false, true) a sniper's shot.
  bool Hit(int atk, bool noDefence = false, bool sniper = false) {
    return player.Hurt(atk, "enemy", sniper, noDefence);
  }
};

// ---- which hits count

struct HitCase {
  // Also becomes the test's name, so it has to be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  PlayerState state;
  bool noDefence;
  bool counts;
  // Runs after the state is forced and before the hit points are read, so whatever it does to them
  // is not taken for damage.
  std::function<void(PlayerManager&)> before = nullptr;
};

class HitsThatCount : public PlayerDamage, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitsThatCount, OnlyTheseLowerTheHitPoints) {
  const HitCase& c = GetParam();
  ASSERT_TRUE(ReachCover());
  Put(c.state);
  if (c.before) c.before(player);
  // Read as late as possible, so that the difference below is this hit's alone.
  int before = Hp();
  EXPECT_EQ(Hit(10, c.noDefence), c.counts);
  EXPECT_EQ(Hp(), c.counts ? before - 10 : before);
  // Both values outlive the player and would leak into the next case. The checks above are EXPECT
  // and not ASSERT, so a failed one still gets here.
  SkillManager::Instance().IsInviable = false;
  GameGlobalData::GameState = "GAME_START";
}

// The first rows vary state and kind of hit: cover and a gun change stop a shot, cover does not
// stop an explosive, and the run to cover stops even that. The last four all use StandbyIdle,
// where the first row shows that a plain shot counts, so a refusal there can come only from what
// `before` set.
INSTANTIATE_TEST_SUITE_P(
    Table, HitsThatCount,
    ::testing::Values(HitCase{"ShotExposed", PlayerState::StandbyIdle, false, true},
                      HitCase{"ShotPoppingOut", PlayerState::Standby, false, true},
                      HitCase{"ShotFiring", PlayerState::Shoot, false, true},
                      HitCase{"ShotInCover", PlayerState::HideIdle, false, false},
                      HitCase{"ShotChangingGuns", PlayerState::ChangeGun, false, false},
                      HitCase{"ExplosiveExposed", PlayerState::StandbyIdle, true, true},
                      HitCase{"ExplosiveInCover", PlayerState::HideIdle, true, true},
                      HitCase{"ExplosiveWhileRunningToCover", PlayerState::ChangePosMove, true, false},
                      HitCase{"ShotAfterARevive", PlayerState::StandbyIdle, false, false,
                              [](PlayerManager& p) { p.Invincible(); }},
                      HitCase{"ShotDuringTheInvincibilitySkill", PlayerState::StandbyIdle, false, false,
                              [](PlayerManager&) { SkillManager::Instance().IsInviable = true; }},
                      HitCase{"ShotWhilePaused", PlayerState::StandbyIdle, false, false,
                              [](PlayerManager&) { GameGlobalData::GameState = "GAME_PAUSE"; }},
                      HitCase{"ShotOnTheDead", PlayerState::StandbyIdle, false, false,
                              [](PlayerManager& p) { p.playerData._isDeath = true; }}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// ---- what a hit does

TEST_F(PlayerDamage, AHitReachesTheHudTheBarTheArrowAndTheComboAndShakesTheViewUnlessItCameFromAnExplosive) {
  ASSERT_TRUE(ReachCover());
  Put(PlayerState::StandbyIdle);
  EnemyManager::Instance().DeathComboSound(false);  // a kill combo running
  ShakeCamera* shake = CameraManager::Instance().cameraComponent->shakeCameraComponent.get();
  ASSERT_TRUE(Hit(10, false, true));
  const engine::Value& hp = probe->last["BATTLE_VIEW_PLAYERHP"]->Bodys();
  EXPECT_EQ(hp[0].AsInt(), Hp());
  EXPECT_EQ(hp[1].AsInt(), player.playerData.DefaultHp);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_BROKENSCREEN"), 1);
  EXPECT_EQ(EnemyManager::Instance().GetContinuityKill(), 0);  // broken by the hit
  EXPECT_TRUE(shake->isshakeCamera);
  EXPECT_FLOAT_EQ(shake->shakeLevel, 3);
  // Lets the first shake end, otherwise the check after the explosive could not tell an old shake
  // from a new one.
  game.Run(0.3f);
  ASSERT_FALSE(shake->isshakeCamera);
  // Cover would refuse a plain shot, but an explosive still counts here, so the hit is accepted
  // and only its effects differ.
  Put(PlayerState::HideIdle);
  ASSERT_TRUE(Hit(10, true));
  EXPECT_FALSE(shake->isshakeCamera);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_BROKENSCREEN"), 1);
}

TEST_F(PlayerDamage, TheLethalHitShowsNoNegativeHitPointsAndSendsGameFailOnceFourTenthsLater) {
  ASSERT_TRUE(ReachCover());
  Put(PlayerState::StandbyIdle);
  // 30 - 40 leaves -10 in the player's data, while the HUD message is clamped to 0.
  player.playerData.curHp = 30;
  ASSERT_TRUE(Hit(40));
  EXPECT_EQ(Hp(), -10);  // the stored value keeps the arithmetic
  EXPECT_EQ(probe->last["BATTLE_VIEW_PLAYERHP"]->Bodys()[0].AsInt(), 0);
  EXPECT_TRUE(player.playerData.isDeath());
  EXPECT_FALSE(Hit(40));  // the dead take no more
  // The two runs enclose the delay: at 0.35 s nothing has been sent, at 0.45 s the message is out.
  // The further second shows that neither the refused hit nor the timer sends another.
  game.Run(0.35f);
  EXPECT_EQ(probe->Count("GAME_FAIL"), 0);
  game.Run(0.1f);
  EXPECT_EQ(probe->Count("GAME_FAIL"), 1);
  game.Run(1);
  EXPECT_EQ(probe->Count("GAME_FAIL"), 1);
}

TEST_F(PlayerDamage, TheLowHealthWarningStartsAtThirtyPercentAndNotOnTheLethalHit) {
  ASSERT_TRUE(ReachCover());
  Put(PlayerState::StandbyIdle);
  AudioManager& audio = AudioManager::Instance();
  auto warning = [&] {
    // The source may be missing as long as the sound has not been played, so null counts as
    // silent.
    engine::AudioSource* source = audio.FindSpeciSource("battle_frequentDeath");
    return source && source->isPlaying();
  };
  int full = player.playerData.DefaultHp;
  // Multiplied before dividing, since 3 / 10 alone is 0 in integers. With 100 hit points this is
  // 30: the test starts at 32, the first hit leaves 31 and the second 30, where the warning
  // begins.
  int thirty = full * 3 / 10;
  player.playerData.curHp = thirty + 2;
  ASSERT_TRUE(Hit(1));  // 31 %
  EXPECT_FALSE(warning());
  ASSERT_TRUE(Hit(1));  // 30 %
  EXPECT_TRUE(warning());
  // Without this the warning still playing from the last hit would be mistaken for one started by
  // the lethal hit.
  audio.StopAllSound();
  // 5 is far below the limit, so the silence afterwards is due to the hit being lethal and not to
  // the amount left.
  player.playerData.curHp = 5;
  ASSERT_TRUE(Hit(5));
  EXPECT_FALSE(warning());
}

TEST_F(PlayerDamage, EnemiesAimAtTheExposedPointOutOfCoverAndAtTheCoverPointOtherwise) {
  ASSERT_TRUE(ReachCover());
  EXPECT_EQ(player.GetPlayerHitPos(), player.playerEnity->HideHitTran.get());
  Press(Pad());
  // No frames are awaited after the press: the aim point changes as soon as the pop-out begins,
  // not when it ends.
  EXPECT_EQ(player.GetPlayerHitPos(), player.playerEnity->HitTran.get());
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  Tap(hud->btn_second.get());
  ASSERT_EQ(State(), PlayerState::ChangeGun);
  // A gun change is aimed at like cover, in line with the table above, where a shot at a player
  // changing guns does not count.
  EXPECT_EQ(player.GetPlayerHitPos(), player.playerEnity->HideHitTran.get());
}

TEST_F(PlayerDamage, TheHitPointBarRidesHighOutOfCoverAndOnTheMoveAndTheCountersCountBelowSeventyPercent) {
  ASSERT_TRUE(BuildPlayer());
  // Asked right after the build, while the player is still on the way to the first cover.
  EXPECT_TRUE(player.IsUpSlider());  // the first run
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle));
  EXPECT_FALSE(player.IsUpSlider());
  Put(PlayerState::StandbyIdle);
  EXPECT_TRUE(player.IsUpSlider());
  // The state is still StandbyIdle, so it is the ended battle that brings the bar down. It is set
  // back at once because the checks below need a running battle.
  GameGlobalData::GameState = "GAME_FAIL";
  EXPECT_FALSE(player.IsUpSlider());
  GameGlobalData::GameState = "GAME_START";
  EXPECT_FALSE(player.IsShowOptTipsByHp());
  // The limit itself is included: with 100 hit points this gives 70, and 70 already counts.
  player.playerData.curHp = player.playerData.DefaultHp * 7 / 10;
  EXPECT_TRUE(player.IsShowOptTipsByHp());
  player.playerData._isDeath = true;
  EXPECT_FALSE(player.IsShowOptTipsByHp());
}

// ---- death, continue and revive

TEST_F(PlayerDamage, WithoutAContinueTheDeadPlayerFallsAndTheBattleEndsInFail) {
  ASSERT_TRUE(ReachCover());
  GameGlobalData::ContinueCount = 1;  // the continue was used
  Put(PlayerState::StandbyIdle);
  player.playerData.curHp = 10;
  // 10 - 10 leaves exactly 0, which is already death.
  ASSERT_TRUE(Hit(10));
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") == 1; }, 60));
  EXPECT_EQ(State(), PlayerState::Dead);
  EXPECT_FALSE(hud->gameObject()->activeInHierarchy());
  // The view pulls back and looks down on the body, in the normal view without the hand.
  CameraManager& camera = CameraManager::Instance();
  EXPECT_FLOAT_EQ(camera.cameraComponent->y, 15);
  EXPECT_EQ(camera.cameraComponent->offset1, camera.cameraComponent->deathOffset);
  EXPECT_FLOAT_EQ(camera.MainCamera->fieldOfView, camera.cameraComponent->fovMax);
  EXPECT_EQ(camera.MainCamera->cullingMask, camera.noramlLayerMask);
  EXPECT_FALSE(camera.IsShootCamera);
  EXPECT_FALSE(player.CurPlayerHand->gameObject()->activeSelf());
  // The result must not follow the failure at once. It is due around the end of the failure sound,
  // so the limit below comes from the clip's length: for a clip of 3 s it is 3.5 x 60 = 210
  // frames.
  game.Run(2.0f);
  EXPECT_EQ(probe->Count("GAME_RESULT"), 0);
  float battleFail = AudioManager::Instance().GetAudioClip("battle_fail")->length();
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") == 1; },
                            static_cast<int>((battleFail + 0.5f) * 60)));
  EXPECT_EQ(probe->last["GAME_RESULT"]->Body().AsString(), "fail");
}

TEST_F(PlayerDamage, AReviveRefillsTheSoldierPutsHimInCoverAndKeepsHitsOffForEightSeconds) {
  ASSERT_TRUE(ReachCover());
  Put(PlayerState::StandbyIdle);
  // Magazine and hit points are both lowered, so that the refill checked below can be seen on
  // each.
  player.playerData.curBullet = 3;
  player.playerData.curHp = 10;
  ASSERT_TRUE(Hit(20));
  // Sent straight after the lethal hit, while its delayed failure message is still pending.
  ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("revive"));
  EXPECT_EQ(Hp(), player.playerData.DefaultHp);
  EXPECT_FALSE(player.playerData.isDeath());
  EXPECT_EQ(player.playerData.curBullet, player.playerData.GetDefultMainBullet());
  EXPECT_EQ(player.playerEnity->CrossFadeState, PlayerState::HideIdle);  // ducking
  EXPECT_EQ(probe->Count("BATTLE_VIEW_INVICIBLE"), 1);
  // The flash at once, the shield 0.4 s later for the rest of the eight seconds.
  engine::GameObject* shield = player.playerEnity->particle_defence.get();
  ASSERT_NE(shield, nullptr);
  ASSERT_FALSE(player.playerEnity->particle_frash.empty());
  EXPECT_TRUE(player.playerEnity->particle_frash.front()->isPlaying());
  // 0.3 s and then 0.5 s after the revive, on either side of the shield's 0.4 s. The second moment
  // is also late enough for the cancelled failure message to have shown itself.
  game.Run(0.3f);
  EXPECT_FALSE(shield->activeSelf());
  game.Run(0.2f);
  EXPECT_TRUE(shield->activeSelf());
  EXPECT_EQ(probe->Count("GAME_FAIL"), 0);  // the lethal hit's pending one died with the old life
  // The revive left the player in cover, which refuses a shot anyway. Out of cover, only the
  // protection can be what turns the hit away.
  Put(PlayerState::StandbyIdle);
  EXPECT_FALSE(Hit(10));
  // 0.3 + 0.2 + 7.6 = 8.1 s since the revive, just past the eight seconds, so the same hit counts
  // again.
  game.Run(7.6f);
  EXPECT_FALSE(shield->activeSelf());
  EXPECT_TRUE(Hit(10));
}

TEST_F(PlayerDamage, ATeardownCancelsThePendingGameFailAndALateOneOutsideABattleIsIgnored) {
  ASSERT_TRUE(ReachCover());
  Put(PlayerState::StandbyIdle);
  player.playerData.curHp = 10;
  ASSERT_TRUE(Hit(10));
  // Leaves the battle while the failure message is still waiting. The second that follows is
  // longer than its delay, so a timer that survived the teardown would be counted.
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  game.Run(1);
  EXPECT_EQ(probe->Count("GAME_FAIL"), 0);
  EXPECT_EQ(player.playerEnity, nullptr);
  // The handler must leave everything as it was: the game state stays GAME_MAIN and the enemies'
  // state machines are not paused.
  ApplicationFacade::Instance().SendNotification("GAME_FAIL");  // no battle runs
  EXPECT_EQ(GameGlobalData::GameState, "GAME_MAIN");
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());
  player.Death();  // and death without a body is harmless
  game.Frame();
}

// ---- cover tips

TEST_F(PlayerDamage, ThreeAttacksOnOneCoverPointRaiseTheTipOnceAndAGrenadeSuppressesIt) {
  ASSERT_TRUE(ReachCover());
  PlayerHidePoint* point = player.playerEnity->CurPlayerHidePoint.get();
  auto* enemy = reinterpret_cast<EnemyEnity*>(player.playerEnity.get());  // an attacker's identity; never used as one
  // The count goes 1, 2, back to 1 when an attack stops, then 2 again. Four calls have been made,
  // but the tip waits for three attacks that still stand.
  player.MoveTipsHandle(point, enemy);
  player.MoveTipsHandle(point, enemy);
  player.CanelTipHandle(point, enemy);  // one attack stopped
  player.MoveTipsHandle(point, enemy);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 0);
  player.MoveTipsHandle(point, enemy);
  ASSERT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 1);
  const engine::Value& tip = probe->last["BATTLE_VIEW_CHANGEHIDETIP"]->Bodys();
  // The message carries the negated side of the threatened point, which is the side to run to.
  EXPECT_EQ(tip[0].AsInt(), -static_cast<int>(point->LeftOrRightId));
  EXPECT_FALSE(tip[1].AsBool());
  player.MoveTipsHandle(point, enemy);
  player.MoveTipsHandle(point, enemy);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 1);  // counting started again
  // A grenade does not wait for a third attack: its tip goes out at once, marked by true in the
  // second value.
  player.GrenadeEnemyAttack(point);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 2);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_CHANGEHIDETIP"]->Bodys()[1].AsBool());
  player.MoveTipsHandle(point, enemy);
  player.MoveTipsHandle(point, enemy);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 2);  // the grenade's point gets no repeated-fire tip
  // Attacks before the grenade's end were counted although no tip came, so a single one after the
  // cancel is enough to raise it.
  player.CanelGrenadeEnemyAttack();
  player.MoveTipsHandle(point, enemy);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 3);
  // An attack without a point or without an attacker is dropped and does not count.
  player.MoveTipsHandle(nullptr, enemy);
  player.MoveTipsHandle(point, nullptr);
  EXPECT_EQ(probe->Count("BATTLE_VIEW_CHANGEHIDETIP"), 3);
}

TEST_F(PlayerDamage, ATipAsksForTheSideOppositeTheThreatenedPoint) {
  ASSERT_TRUE(ReachCover({PlayerHideDirState::Right, PlayerHideDirState::Left}));
  // One point of each side, so both signs are checked: an id of 1, for example, must be sent as
  // -1. A missile needs no repetition, each call sends its tip.
  for (const auto& point : SceneController::Instance().GetCurAreaData().playerHidetPointsList) {
    player.BossMissleAttack(point.get());
    EXPECT_EQ(probe->last["BATTLE_VIEW_CHANGEHIDETIP"]->Bodys()[0].AsInt(), -static_cast<int>(point->LeftOrRightId));
  }
  EXPECT_EQ(player.grenadeHidePoint, nullptr);  // a missile marks no point
}

}  // namespace

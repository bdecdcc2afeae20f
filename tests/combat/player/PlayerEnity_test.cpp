/*
 * Drives a player's body through its states in a running battle and checks where it stands, how
 * long a pose lasts and what the first arrival in cover announces. Each test builds or brings the
 * player into cover through the fixture, acts through taps and presses, then waits with a limit
 * for the wanted state. Positions, animator values and state are read from the body itself, while
 * announcements are read from probes that count messages. A probe has to exist before the step
 * whose messages it counts, and level settings have to be made before the run that ends in cover.
 */
#include "combat/player/PlayerEnity.h"

#include <gtest/gtest.h>

#include "combat/player/states/PlayerStandby.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "meta/levels/LevelManager.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

using engine::LogLevel;
using Side = PlayerHideDirState;

class PlayerStates : public combat::testing::PlayerBattle {
 protected:
  PlayerEnity& Body() { return *player.playerEnity; }
  // Picks the right button whenever the left one's object is inactive, without looking at the
  // right one.
  const engine::Component* CoverButton() const {
    return hud->btn_ChangePosLeft->activeSelf() ? hud->btn_leftHide.get() : hud->btn_rightHide.get();
  }
  int CoverIndex() { return Body().moveTargetPointIndex; }
  // Both waits must succeed: a short one for the run to begin and a long one for the arrival. A
  // false result does not tell which of them ran out.
  bool ChangeCover() {
    Tap(CoverButton());
    return RunUntilState(PlayerState::ChangePosMove, 5) && RunUntilState(PlayerState::HideIdle, 600);
  }
};

TEST_F(PlayerStates, TheBodyStartsAtTheStartPointAndRunsPastTheFirstLeftPointThenOnInListOrder) {
  ASSERT_TRUE(BuildPlayer({Side::Right, Side::Left, Side::Right}));
  // The first Left point is held until the run begins; the run goes to the point after it.
  EXPECT_EQ(CoverIndex(), 2);
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle));
  engine::Vector3 at = Body().transform()->position();
  engine::Vector3 point = Body().CurPlayerHidePoint->transform()->position();
  // Distance is taken over x and z, so a difference in height between body and cover point does
  // not count.
  EXPECT_LT(engine::Vector2::Distance({at.x, at.z}, {point.x, point.z}), 1.0f);
  EXPECT_FALSE(probe->last["BATTLE_VIEW_GETPLAYERHIDE"]->Body().AsBool());  // index 2 is a Right point
  ASSERT_TRUE(ChangeCover());
  // The order wraps: from index 2, the last of the three, the next change goes to 0 and the one
  // after it to 1, the Left point skipped at the start.
  EXPECT_EQ(CoverIndex(), 0);
  ASSERT_TRUE(ChangeCover());
  EXPECT_EQ(CoverIndex(), 1);
  EXPECT_TRUE(probe->last["BATTLE_VIEW_GETPLAYERHIDE"]->Body().AsBool());
}

TEST_F(PlayerStates, TheBuildPlacesTheBodyAtTheStartPointBeforeTheRun) {
  BuildArea();
  engine::GameObject* start = engine::GameObject::Find("Area_Test/PlayerStartPoint");
  // Moved before Init is handed the area and before the player is created, so that both see the
  // new position and yaw.
  start->transform()->SetPosition({1, 0, -2});
  start->transform()->SetEulerAngles({0, 30, 0});
  SceneController::Instance().CurSceneData.Init(*engine::GameObject::Find("Area_Test"));
  GameGlobalData::GameState = "GAME_START";
  // The probe is set up ahead of CreatePlayer, otherwise the finish message could pass uncounted
  // and the wait would run out.
  probe = Probe({"LOAD_PLAYER_FINISH"});
  player.CreatePlayer();
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("LOAD_PLAYER_FINISH") > 0; }));
  // The run starts from the start point, facing its yaw, which is also the facing in cover.
  EXPECT_NEAR(engine::Vector3::Distance(Body().transform()->position(), {1, 0, -2}), 0, 0.2f);
  EXPECT_NEAR(player.IdleRotate.y, 30, 1e-3f);
  EXPECT_EQ(player.RunRotate, player.IdleRotate);
}

TEST_F(PlayerStates, WithOneCoverPointEveryCoverChangeArrivesAtOnce) {
  ASSERT_TRUE(ReachCover({Side::Left}));
  // The point after index 0 in a list of one is index 0 again, so the run state is entered but has
  // no way to cover. That is why the wait below has a limit of 10 where ChangeCover allows 600.
  Tap(CoverButton());
  ASSERT_EQ(State(), PlayerState::ChangePosMove);
  EXPECT_TRUE(RunUntilState(PlayerState::HideIdle, 10));
  EXPECT_EQ(CoverIndex(), 0);
}

TEST_F(PlayerStates, APopOutTakesItsGameTimeWhateverTheAnimationSpeedPlusTheAnimatorsBlends) {
  ASSERT_TRUE(ReachCover());
  // The gun's data comes as a pointer to const, hence the cast. It must be changed before the
  // press, because the pop-out derives the animator speed from it: a multiplier of 2 gives 1 / 2 =
  // 0.5.
  const_cast<GunConfigStruct*>(player.playerData.GetCurGunData())->StandUpTimeMutil = 2;
  Press(Pad());
  ASSERT_EQ(State(), PlayerState::Standby);
  EXPECT_FLOAT_EQ(Body().PlayerAnimator->speed, 0.5f);
  using Standby = MerrowGames::Framework::Fsm::PlayerStandby<PlayerEnity>;
  int frames = 0;
  int blending = 0;
  while (State() == PlayerState::Standby && frames < 120) {
    // Sampled before the frame runs, so each frame is judged by the blend it starts in.
    blending += Body().IsInTransition() ? 1 : 0;
    game.Frame();
    ++frames;
  }
  EXPECT_EQ(State(), PlayerState::StandbyIdle);
  EXPECT_FLOAT_EQ(Body().PlayerAnimator->speed, 1);
  // 0.2331 s of counted game time: frames in a blend count nothing.
  int counted = static_cast<int>(std::ceil(Standby::kAnimationTime * 0.7f / engine::testing::EngineFixture::kFrame));
  EXPECT_GT(blending, 0);
  // One frame of slack either way covers the frames at the edges of a blend.
  EXPECT_GE(frames, counted + blending - 1);
  EXPECT_LE(frames, counted + blending + 1);
}

TEST_F(PlayerStates, AfterAGunChangeThePoseEasesBackToTheSideAfterTheNextPopOut) {
  ASSERT_TRUE(ReachCover());
  Tap(hud->btn_second.get());
  ASSERT_TRUE(RunUntilState(PlayerState::ChangeGun, 5) && RunUntilState(PlayerState::HideIdle, 120));
  float side = Body().Side();
  ASSERT_FLOAT_EQ(Body().GetAnimatorFloat("HideIdleBlend"), 2 * side);
  Tap(hud->btn_main.get());  // the rifle pops out on a touch
  ASSERT_TRUE(RunUntilState(PlayerState::ChangeGun, 5) && RunUntilState(PlayerState::HideIdle, 120));
  Press(Pad());
  ASSERT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  // Linear toward the side at 5 a second: a second brings it within a percent of it.
  game.Frame();
  float eased = Body().GetAnimatorFloat("HideIdleBlend");
  // The pose starts from twice the side, so its distance to the side is exactly |side|. With a
  // side of 1 it starts at 2, and any easing brings the distance below 1.
  EXPECT_LT(std::abs(eased - side), std::abs(side));
  game.Run(1);
  EXPECT_NEAR(Body().GetAnimatorFloat("HideIdleBlend"), side, 0.01f);
}

TEST_F(PlayerStates, TheFirstArrivalDropsTheMaskAndOpensTheSkillOfferInsteadOfTheLevelTip) {
  LevelManager::Instance().LV = 10;  // the start skills are open
  LevelManager::Instance().winTimes = 0;
  // Set up before the run, so that the messages of the arrival itself are counted.
  auto offer = Probe({"BATTLE_VIEW_TIPS", "SKILL_VIEW_SHOW"});
  ASSERT_TRUE(ReachCover());
  EXPECT_EQ(probe->Count("BATTLE_VIEW_MASK"), 1);
  EXPECT_TRUE(game.RunUntil([&] { return offer->Count("SKILL_VIEW_SHOW") == 1; }));
  EXPECT_EQ(offer->Count("BATTLE_VIEW_TIPS"), 0);
}

TEST_F(PlayerStates, WithoutTheOfferTheFirstArrivalShowsTheLevelTip) {
  LevelManager::Instance().curSelectLv = 7;
  player.SetTryUseWeapon(4);  // a trial battle offers no skill
  auto offer = Probe({"BATTLE_VIEW_TIPS", "SKILL_VIEW_SHOW"});
  ASSERT_TRUE(ReachCover());
  EXPECT_EQ(probe->Count("BATTLE_VIEW_MASK"), 1);
  ASSERT_EQ(offer->Count("BATTLE_VIEW_TIPS"), 1);
  // The tip names the selected level, here 7, and not the player's progress in LV.
  EXPECT_EQ(offer->last["BATTLE_VIEW_TIPS"]->Body().AsString(), FillFirst(LanguageConfig::Battle_LevelTips, "7"));
  // The offer may come some frames after the arrival, so its absence means something only after a
  // further wait.
  game.Frames(10);
  EXPECT_EQ(offer->Count("SKILL_VIEW_SHOW"), 0);
}

}  // namespace

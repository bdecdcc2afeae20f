/*
 * Plays the battle HUD's controls in a running player battle and checks what the player sees,
 * hears and has counted. The tests start with ShowHud, BuildPlayer or ReachCover, because hud and
 * player are read straight after it. They then send notifications through the ApplicationFacade or
 * tap the HUD's own buttons, let game time pass, and read the widgets, the player's state and the
 * counters in AnalyzeBaseData. Those counters live in a singleton, so they are compared with a
 * value taken at the start of the test and not with zero.
 */
#include "combat_screens/hud/BattleViewMediator.h"

#include <gtest/gtest.h>

#include "combat/scene/PointManager.h"
#include "combat_screens/hurt/HurtTipManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "services/AnalyzeBaseData.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

class HudControls : public combat::testing::PlayerBattle {
 protected:
  // The two counts are relative to the gun in hand: inHand is for the gun held and other for the
  // one put away, whichever of the two is the main gun. The order of the values in the vector is
  // the message's format.
  void Count(int inHand, bool plain, float reload, int other, bool reloadStarts) {
    ApplicationFacade::Instance().SendNotification(
        "BATTLE_VIEW_BULLETCOUNT", std::vector<engine::Value>{inHand, plain, reload, other, reloadStarts});
  }
  std::string Over(int count, int magazine) const { return std::to_string(count) + "/" + std::to_string(magazine); }
  int MainMagazine() const { return player.playerData.GetDefultMainBullet(); }
  int SecondMagazine() const { return player.playerData.GetDefultSecondBullet(); }
  // A clip without a source counts as not playing, so a missing sound fails the expectation
  // instead of dereferencing null.
  bool Playing(const std::string& clip) const {
    engine::AudioSource* source = AudioManager::Instance().FindSpeciSource(clip);
    return source && source->isPlaying();
  }
};

TEST_F(HudControls, RegistrationLendsTheLayersTakesTheAimingPointAndSetsTheLabels) {
  ASSERT_TRUE(ShowHud());
  EXPECT_EQ(PointManager::Instance().parent.get(), hud->tran_pointParent.get());
  EXPECT_EQ(ShowHpManager::Instance().parent.get(), hud->tran_hpParent.get());
  EXPECT_EQ(HurtTipManager::Instance().parent.get(), hud->tran_hurtParent.get());
  // The aiming point is a screen position, so the crosshair image is converted to screen space
  // before the two are compared.
  engine::Vector2 cursor = ScreenOf(hud->img_subGun.get());
  EXPECT_FLOAT_EQ(player.CursorScreenpoint.x, cursor.x);
  EXPECT_FLOAT_EQ(player.CursorScreenpoint.y, cursor.y);
  EXPECT_EQ(hud->txt_upShootTip->text(), LanguageConfig::ShootTips);
  EXPECT_EQ(hud->txt_changeGun->text(), LanguageConfig::ChangeGun);
  EXPECT_EQ(hud->txt_changeHide->text(), LanguageConfig::ChangeHide);
  EXPECT_EQ(hud->txt_reloadBullet->text(), LanguageConfig::Reload);
  EXPECT_EQ(hud->txt_invicibleTime->text(), LanguageConfig::InvicibleTime + ">>");
  EXPECT_EQ(hud->InviciableText->text(), LanguageConfig::Skill_Inviableing);
  EXPECT_EQ(hud->txt_lock->text(), LanguageConfig::Unlock);
  EXPECT_EQ(hud->txt_reward->text(), LanguageConfig::HeadReward);
  EXPECT_TRUE(static_cast<bool>(hud->guidanceAction));
}

TEST_F(HudControls, CountsFollowTheSlotInHandAndAReloadBarHoldsThemUntilItEnds) {
  ASSERT_TRUE(ShowHud());
  Count(12, true, 0, 4, false);
  EXPECT_EQ(hud->txt_mainBulletCount->text(), Over(12, MainMagazine()));
  EXPECT_EQ(hud->txt_secondBulletCount->text(), Over(4, SecondMagazine()));
  // Swaps the meaning of the two counts: 3 now belongs to the second gun's label and 20 to the
  // main one's.
  player.CurGuntype = ChangeGuntype::SecondGun;  // the other way round with the second gun in hand
  Count(3, true, 0, 20, false);
  EXPECT_EQ(hud->txt_mainBulletCount->text(), Over(20, MainMagazine()));
  EXPECT_EQ(hud->txt_secondBulletCount->text(), Over(3, SecondMagazine()));
  // A reload start runs the bar and leaves the counts for its end.
  Count(10, false, 1.25f, 20, true);
  EXPECT_TRUE(hud->obj_bulletSlider->activeSelf());
  EXPECT_EQ(hud->txt_secondBulletCount->text(), Over(3, SecondMagazine()));
  game.Frames(2);
  // rfind with position 0 finds the prefix at the very start or not at all, so this tests only how
  // the text begins; the seconds after it change with the frames.
  EXPECT_EQ(hud->txt_reloading->text().rfind(LanguageConfig::ReloadTips, 0), 0u);
  EXPECT_LT(hud->img_bulletSlider->fillAmount(), 1);
  // 1.3 s outlasts the 1.25 s reload, so the bar has ended and the held count of 10 is written.
  game.Run(1.3f);
  EXPECT_FALSE(hud->obj_bulletSlider->activeSelf());
  EXPECT_EQ(hud->txt_secondBulletCount->text(), Over(10, SecondMagazine()));
  EXPECT_EQ(hud->txt_mainBulletCount->text(), Over(20, MainMagazine()));
}

TEST_F(HudControls, AStoppedReloadHidesTheBarAndLeavesTheCountsToTheNextReport) {
  ASSERT_TRUE(ShowHud());
  Count(2, true, 0, 5, false);
  Count(30, false, 2, 5, true);
  game.Run(0.5f);
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_STOP_RELOADBULLET");
  EXPECT_FALSE(hud->obj_bulletSlider->activeSelf());
  // 2.5 s in all have passed since the start of a 2 s reload, so an end that was still pending
  // would have written 30 by now.
  game.Run(2);
  EXPECT_EQ(hud->txt_mainBulletCount->text(), Over(2, MainMagazine()));  // the bar's end never came
  Count(5, true, 0, 2, false);
  EXPECT_EQ(hud->txt_mainBulletCount->text(), Over(5, MainMagazine()));
}

TEST_F(HudControls, TheReloadCountdownShowsOneDecimal) {
  ASSERT_TRUE(ShowHud());
  Count(30, false, 1.5f, 5, true);
  game.Run(0.5f);
  // Cuts off the label to leave the number. substr throws if the text is shorter than the label.
  std::string text = hud->txt_reloading->text().substr(LanguageConfig::ReloadTips.size());
  EXPECT_EQ(text, "1");  // 1.5 less half a second: one decimal, none shown for a whole number
  // 0.8 s of the 1.5 s are gone, which leaves 0.7.
  game.Run(0.3f);
  text = hud->txt_reloading->text().substr(LanguageConfig::ReloadTips.size());
  EXPECT_EQ(text, "0.7");
}

TEST_F(HudControls, ACoverPressPlaysItsSoundEvenWhenRefusedAndOnlyAnAcceptedOneCountsAndClosesTheTips) {
  ASSERT_TRUE(BuildPlayer());  // still running to the first cover: refused
  int runs = AnalyzeBaseData::Instance().runTimes;
  // Shown by hand, so that the press reaches the button while the player cannot change cover yet.
  hud->btn_ChangePosLeft->SetActive(true);
  Tap(hud->btn_leftHide.get());
  EXPECT_TRUE(Playing("ui_button"));
  EXPECT_EQ(AnalyzeBaseData::Instance().runTimes, runs);
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle));
  // Silences the refused press, so that the sound found below can come only from the second one.
  AudioManager::Instance().StopAllSound();
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_CHANGEHIDETIP", std::vector<engine::Value>{1, false});
  ASSERT_TRUE(hud->obj_rightTip->activeSelf());
  // The cover reached decides which side is offered, so the test taps the side that is showing.
  Tap(hud->btn_ChangePosLeft->activeSelf() ? hud->btn_leftHide.get() : hud->btn_rightHide.get());
  EXPECT_TRUE(Playing("ui_button"));
  EXPECT_EQ(AnalyzeBaseData::Instance().runTimes, runs + 1);
  EXPECT_EQ(State(), PlayerState::ChangePosMove);
  EXPECT_FALSE(hud->obj_rightTip->activeSelf());  // the accepted press closed the tips
}

TEST_F(HudControls, AnAcceptedGunChangePlaysItsSoundCountsAndMovesTheMarksAndAReloadCounts) {
  ASSERT_TRUE(ReachCover());
  int exchanges = AnalyzeBaseData::Instance().exchangeTimes;
  int reloads = AnalyzeBaseData::Instance().reloadTimes;
  Tap(hud->btn_main.get());  // already in hand: refused, nothing happens
  EXPECT_EQ(AnalyzeBaseData::Instance().exchangeTimes, exchanges);
  // Called directly, the action has to do what a press does: play the sound, count one exchange
  // and move the mark to the second gun.
  hud->guidanceAction();  // the tutorial's press of the second gun
  EXPECT_TRUE(Playing("ui_select"));
  EXPECT_EQ(AnalyzeBaseData::Instance().exchangeTimes, exchanges + 1);
  EXPECT_TRUE(hud->obj_second->activeSelf());
  EXPECT_FALSE(hud->obj_main->activeSelf());
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 120));
  // Leaves the magazine nearly empty before the reload is asked for.
  player.playerData.curBullet = 1;
  Tap(hud->btn_Reload.get());
  EXPECT_EQ(AnalyzeBaseData::Instance().reloadTimes, reloads + 1);
  Tap(hud->btn_Reload.get());  // already reloading: refused, not counted
  EXPECT_EQ(AnalyzeBaseData::Instance().reloadTimes, reloads + 1);
}

TEST_F(HudControls, TheSniperOnTargetImageFadesOutOnEveryRelease) {
  ASSERT_TRUE(ReachCover());
  Tap(hud->btn_second.get());
  // Waits for the change to begin before waiting for its end; HideIdle alone could be met by the
  // state from before the change.
  ASSERT_TRUE(RunUntilState(PlayerState::ChangeGun, 5) && RunUntilState(PlayerState::HideIdle, 120));
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_AIMCOLOR", engine::Value(true));
  game.Run(0.2f);
  EXPECT_FLOAT_EQ(hud->obj_sniperAimImg->color().a, 1);
  // The image stands at full alpha before the press, so the 0 after the lift comes from the press
  // and release.
  Press(Pad());
  Lift();
  EXPECT_FLOAT_EQ(hud->obj_sniperAimImg->color().a, 0);
}

}  // namespace

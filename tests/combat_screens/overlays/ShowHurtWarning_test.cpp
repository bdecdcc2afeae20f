/*
 * Tests the attack warning by itself, on an active copy of its prefab and without the manager.
 * StartWarning picks the icon group for the kind of attack and starts a countdown that fills the
 * rings and blinks the fade icons; at its end the attack icon replaces the ring. Recycle breaks
 * the countdown off wherever it stands.
 */
#include "combat_screens/overlays/ShowHurtWarning.h"

#include <vector>

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using screens::testing::BattleOverlayFixture;

class AttackWarning : public ::testing::Test {
 protected:
  AttackWarning() {
    // The loaded template is switched on by hand, since no pool does it here.
    engine::GameObject* copy = s.LoadTemplate("Assets.Project.Prefabs.ShowHp.AttackWarning.prefab");
    copy->SetActive(true);
    warning = copy->GetComponent<ShowHurtWarning>();
  }
  std::vector<engine::Image*> Rings() const {
    return {warning->CDWarningImage.get(), warning->BombCDWarningImage.get(), warning->CureCDWarningImage.get(),
            warning->MissileCDWarningImage.get(), warning->RocketCDWarningImage.get()};
  }
  std::vector<engine::Image*> FadeIcons() const {
    return {warning->BombFadeIcon.get(), warning->CureFadeIcon.get(), warning->MissileFadeIcon.get(),
            warning->RocketFadeIcon.get()};
  }

  BattleOverlayFixture s;
  ShowHurtWarning* warning = nullptr;
};

TEST_F(AttackWarning, ShowsOnlyTheGroupOfItsKind) {
  struct Case {
    HurtWarningType type;
    engine::GameObject* shown;
  };
  const std::vector<Case> cases = {{HurtWarningType::Normal, warning->Common.get()},
                                   {HurtWarningType::Grenader, warning->Bomb.get()},
                                   {HurtWarningType::Cure, warning->Cure.get()},
                                   {HurtWarningType::Missile, warning->Missile.get()},
                                   {HurtWarningType::MissileRoket, warning->Rocket.get()}};
  for (const Case& c : cases) {
    // The same warning runs through the kinds in turn, so each start must also hide the group that
    // the previous one left showing.
    warning->StartWarning(1, c.type);
    for (const Case& other : cases) {
      EXPECT_EQ(other.shown->activeSelf(), other.shown == c.shown) << static_cast<int>(c.type);
    }
  }
}

TEST_F(AttackWarning, TheRingsFillOverTheCountdownAndTheAttackIconShowsAtItsEnd) {
  warning->StartWarning(2, HurtWarningType::Grenader);
  EXPECT_FALSE(warning->WarningIcon->gameObject()->activeSelf());
  s.Run(1);
  // Five rings are checked though one group is visible: the fill is driven for them together,
  // whatever the kind.
  for (engine::Image* ring : Rings()) EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f) << ring->name();
  // At 2.05 s the countdown is just over. The rings must be exactly full, and the icons back to
  // plain white so that no half-faded colour is left for the next use.
  s.Run(1.05f);
  EXPECT_TRUE(warning->WarningIcon->gameObject()->activeSelf());
  EXPECT_FALSE(warning->CDWarningImage->gameObject()->activeSelf());
  for (engine::Image* ring : Rings()) EXPECT_FLOAT_EQ(ring->fillAmount(), 1) << ring->name();
  for (engine::Image* icon : FadeIcons()) {
    EXPECT_FALSE(engine::Tweens::IsTweening(icon)) << icon->name();
    EXPECT_EQ(icon->color(), engine::Color::white);
  }
}

TEST_F(AttackWarning, ARestartCountsDownFromZeroAgain) {
  warning->StartWarning(2, HurtWarningType::Normal);
  s.Run(1.5f);
  warning->StartWarning(2, HurtWarningType::Normal);
  // One second into the new countdown is 1 / 2 = 0.5. The first countdown would have ended 0.5 s
  // after the restart, so a leftover of it would show the attack icon by now.
  s.Run(1);
  EXPECT_NEAR(warning->CDWarningImage->fillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(warning->WarningIcon->gameObject()->activeSelf());
}

TEST_F(AttackWarning, TakenBackMidCountdownEveryBlinkStopsAndTheRingsStayWhereTheyWere) {
  warning->StartWarning(2, HurtWarningType::MissileRoket);
  s.Run(0.5f);
  EXPECT_TRUE(engine::Tweens::IsTweening(warning->RocketFadeIcon.get()));
  warning->Recycle();
  // Sampled after Recycle; the two seconds that follow go past the original end, so a countdown
  // still alive would fill the ring and show the attack icon.
  float fill = warning->RocketCDWarningImage->fillAmount();
  s.Run(2);
  for (engine::Image* icon : FadeIcons()) EXPECT_FALSE(engine::Tweens::IsTweening(icon)) << icon->name();
  EXPECT_FLOAT_EQ(warning->RocketCDWarningImage->fillAmount(), fill);
  EXPECT_FALSE(warning->WarningIcon->gameObject()->activeSelf());
}

TEST_F(AttackWarning, ACountdownOfNoTimeShowsTheAttackIconOnTheNextFrame) {
  warning->StartWarning(0, HurtWarningType::Cure);
  // A duration of zero must not divide the fill by zero: the ring ends at 1 and the end of the
  // countdown is still reached.
  s.Frames(2);
  EXPECT_TRUE(warning->WarningIcon->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(warning->CureCDWarningImage->fillAmount(), 1);
}

}  // namespace

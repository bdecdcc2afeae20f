/*
 * Exercises the floating damage numbers through the manager that lends them. A test asks the
 * manager for a number, picks the newest entry of its list of running numbers, lets frames pass
 * and reads scale, colour and position. When its flight ends, a number leaves that list and
 * returns to the pool. The constructor must set the parent and the template first, because the
 * numbers are copied from that template.
 */
#include "combat_screens/overlays/ShowHpAnim.h"

#include <vector>

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"
#include "combat_screens/overlays/ShowHpManager.h"

namespace {

using screens::testing::BattleOverlayFixture;

class DamageNumber : public ::testing::Test {
 protected:
  DamageNumber() {
    ShowHpManager::Instance().Init(s.overlayParent);
    ShowHpManager::Instance().SetEnemyHpCommpent(
        s.LoadComponent<ShowHpAnim>("Assets.Project.Prefabs.ShowHp.HpTxt.prefab"));
  }
  // The number's largest scale over its hop.
  float PeakScale(ShowHpAnim* number) {
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
      s.Frame();
      // Sampled once per frame, so the true peak can fall between two samples; the caller compares
      // with a tolerance of 0.05 for that reason.
      peak = std::max(peak, number->transform()->localScale().x);
    }
    return peak;
  }

  BattleOverlayFixture s;
};

TEST_F(DamageNumber, AHeadShotIsYellowAndPeaksAtItsHeadScaleABodyHitWhiteAtTheNormalOne) {
  struct Case {
    bool isHead;
    engine::Color color;
    float peak;
  };
  for (const Case& c : {Case{true, ShowHpAnim::kHeadColor, 2.1f}, Case{false, engine::Color::white, 1.5f}}) {
    ShowHpManager::Instance().ShowTxtHp(48, s.Anchor(0.5f, 0.5f)->position(), c.isHead);
    ShowHpAnim* number = ShowHpManager::Instance().showHpAnims.back().get();
    EXPECT_EQ(number->txt_hp->text(), "48");
    EXPECT_EQ(number->txt_hp->color(), c.color);
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 0.5f);
    EXPECT_NEAR(PeakScale(number), c.peak, 0.05f);
    // Outlasts the number's flight, so the next case starts with none running.
    s.Run(0.5f);
  }
}

TEST_F(DamageNumber, EveryNumberIsBackInThePoolFourTenthsOfASecondAfterItStarted) {
  // Two more than the ten copies the pool starts with, so it has to grow, and the extra two stay
  // in it afterwards.
  for (int i = 0; i < 12; ++i) ShowHpManager::Instance().ShowTxtHp(i, engine::Vector3(0, 0, 10), false);
  EXPECT_EQ(ShowHpManager::Instance().showHpAnims.size(), 12u);
  s.Run(0.38f);
  EXPECT_EQ(ShowHpManager::Instance().showHpAnims.size(), 12u);
  s.Run(0.05f);
  EXPECT_TRUE(ShowHpManager::Instance().showHpAnims.empty());
  EXPECT_EQ(ShowHpManager::Instance().hpAnims.IdleCount(), 12);
}

TEST_F(DamageNumber, StartsWhereTheHitShowsAndHopsUpToTheSideAndBack) {
  ShowHpManager::Instance().ShowTxtHp(5, s.Anchor(0.25f, 0.75f)->position(), false);
  ShowHpAnim* number = ShowHpManager::Instance().showHpAnims.back().get();
  auto* rect = dynamic_cast<engine::RectTransform*>(number->transform());
  engine::Vector2 hit = BattleOverlayFixture::UiPoint(0.25f, 0.75f);  // placed as the bars and warnings are
  EXPECT_NEAR(rect->anchoredPosition().x, hit.x, 0.5f);
  EXPECT_NEAR(rect->anchoredPosition().y, hit.y, 0.5f);
  engine::Vector3 start = number->transform()->localPosition();
  s.Run(0.2f);
  engine::Vector3 top = number->transform()->localPosition();
  float rise = top.y - start.y;
  // The lower bound is the upward part of a 300-unit hop tilted by 40 degrees, 300 * 0.766 = 230,
  // less 5 percent: about 218. The upper bound is a 575-unit hop straight up plus 1 percent.
  EXPECT_GT(rise, 300 * std::cos(40 * engine::Mathf::Deg2Rad) * 0.95f);
  EXPECT_LT(rise, 575 * 1.01f);
  EXPECT_GT(std::abs(top.x - start.x), 0);
}

TEST_F(DamageNumber, AStraightFlightFadesTheTextAndReturnsTheNumberAfterTwoFlyTimes) {
  ShowHpManager::Instance().ShowTxtHp(7, engine::Vector3(0, 0, 10), false);
  ShowHpAnim* number = ShowHpManager::Instance().showHpAnims.back().get();
  // The hop that started with the number must stop first, or it would move the same transform as
  // the straight flight.
  number->StopAnimations();
  number->Move(90, 100, engine::Vector3::zero);
  s.Run(0.17f);
  EXPECT_NEAR(number->transform()->localPosition().x, -100, 1);  // 90 degrees turns up to the left
  // Brings the total to 0.36 s, by when the fade has ended at an alpha of 0.3 and the number has
  // left the running list.
  s.Run(0.19f);
  EXPECT_NEAR(number->txt_hp->color().a, 0.3f, 0.01f);
  EXPECT_TRUE(ShowHpManager::Instance().showHpAnims.empty());
}

}  // namespace

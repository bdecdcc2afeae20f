/*
 * Checks the arrows around the screen centre that point at whoever hit the player. The fixture
 * prepares the HurtTipManager singleton in a set order: Init and a wait for the template, then the
 * enemy lookup, then CreateObj, which fills the pool. ShowHurtTip looks the attacker up by id,
 * takes an arrow from list and enters it in curUseDic. When the fade ends, the entry goes and the
 * hidden arrow stays in list. Tests place enemies at viewport positions and read the arrow's
 * place, direction and alpha.
 */
#include "combat_screens/hurt/HurtTipManager.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using screens::testing::BattleOverlayFixture;

class HurtArrows : public ::testing::Test {
 protected:
  HurtArrows() {
    manager().Init();
    // The template arrives some frames after Init, and the arrows are made from it, so CreateObj
    // has to wait for it.
    EXPECT_TRUE(s.RunUntil([] { return manager().hurtTipComponent != nullptr; }));
    // An unknown id gives null, which is how the tests stand in for an attacker that is gone. The
    // lambda holds this, so it must not be called once the fixture is destroyed.
    manager().findEnemy = [this](const std::string& id) -> engine::Transform* {
      auto it = enemies.find(id);
      return it == enemies.end() ? nullptr : it->second.get();
    };
    manager().CreateObj(s.overlayParent);
  }
  static HurtTipManager& manager() { return HurtTipManager::Instance(); }

  // Viewport positions run from 0 to 1 on both axes, so 0.5, 0.5 is the centre of the screen.
  void AddEnemy(const std::string& id, float viewportX, float viewportY) {
    enemies[id] = s.Anchor(viewportX, viewportY, id);
  }
  HurtTipComponent* ArrowOf(const std::string& id) const {
    auto it = manager().curUseDic.find(id);
    return it == manager().curUseDic.end() ? nullptr : it->second.get();
  }
  static float Alpha(const HurtTipComponent* arrow) { return arrow->img_tip_1->color().a; }

  BattleOverlayFixture s;
  // Declared after s and so destroyed before it: the anchors are let go while the fixture that
  // made them still exists.
  std::map<std::string, engine::Ref<engine::Transform>> enemies;
};

TEST_F(HurtArrows, FiveIdleArrowsAreMadeUnderTheHudAndTheTemplateStaysHidden) {
  ASSERT_EQ(manager().list.size(), 5u);
  for (const auto& arrow : manager().list) {
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_FALSE(arrow->isUse);
    EXPECT_EQ(arrow->transform()->parent(), s.overlayParent);
  }
  EXPECT_FALSE(manager().hurtTipComponent->gameObject()->activeInHierarchy());
}

TEST_F(HurtArrows, AnEnemyStraightRightOfTheCentreGetsAnArrowTwoHundredToTheRightPointingRight) {
  // Level with the centre and to its right, the direction is (1, 0), and 200 times that is the
  // place expected below.
  AddEnemy("7", 0.9f, 0.5f);
  manager().ShowHurtTip("7");
  HurtTipComponent* arrow = ArrowOf("7");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  Vector2 at = arrow->rect_tran->anchoredPosition();
  EXPECT_NEAR(at.x, 200, 0.5f);
  EXPECT_NEAR(at.y, 0, 0.5f);
  Vector3 up = arrow->transform()->up();
  EXPECT_NEAR(up.x, 1, 1e-4f);
  EXPECT_NEAR(up.y, 0, 1e-4f);
}

TEST_F(HurtArrows, TheSameEnemyTwiceWithinTheFadeKeepsOneArrowWhoseFadeGoesOn) {
  AddEnemy("3", 0.2f, 0.8f);
  manager().ShowHurtTip("3");
  HurtTipComponent* arrow = ArrowOf("3");
  s.Run(0.4f);
  float alpha = Alpha(arrow);
  // Half the alpha is gone after 0.4 s, so the whole fade takes about 0.8 s.
  EXPECT_NEAR(alpha, 0.5f, 0.05f);
  manager().ShowHurtTip("3");
  EXPECT_EQ(ArrowOf("3"), arrow);
  EXPECT_FLOAT_EQ(Alpha(arrow), alpha);
  int showing = 0;
  for (const auto& each : manager().list) showing += each->isUse ? 1 : 0;
  EXPECT_EQ(showing, 1);

  // 0.85 s after the first hit. Had the second hit restarted the fade, the arrow would still be
  // showing.
  s.Run(0.45f);  // faded: the enemy may get a new arrow
  EXPECT_EQ(ArrowOf("3"), nullptr);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  manager().ShowHurtTip("3");
  ASSERT_NE(ArrowOf("3"), nullptr);
  EXPECT_FLOAT_EQ(Alpha(ArrowOf("3")), 1);
}

TEST_F(HurtArrows, TwoEnemiesAtOnceGetTwoArrowsEachPointingAtItsOwn) {
  AddEnemy("left", 0.1f, 0.5f);
  AddEnemy("up", 0.5f, 0.9f);
  manager().ShowHurtTip("left");
  manager().ShowHurtTip("up");
  ASSERT_NE(ArrowOf("left"), ArrowOf("up"));
  EXPECT_NEAR(ArrowOf("left")->rect_tran->anchoredPosition().x, -200, 0.5f);
  EXPECT_NEAR(ArrowOf("up")->rect_tran->anchoredPosition().y, 200, 0.5f);
  EXPECT_NEAR(ArrowOf("left")->transform()->up().x, -1, 1e-4f);
  EXPECT_NEAR(ArrowOf("up")->transform()->up().y, 1, 1e-4f);
}

TEST_F(HurtArrows, AnAttackerThatIsGoneShowsNothingAndIsNotHeldAgainstALaterHit) {
  manager().ShowHurtTip("9");
  EXPECT_EQ(ArrowOf("9"), nullptr);
  for (const auto& arrow : manager().list) EXPECT_FALSE(arrow->gameObject()->activeSelf());

  // The same id now has an enemy; an entry left behind by the failed call would have kept the
  // arrow from showing.
  AddEnemy("9", 0.5f, 0.1f);
  manager().ShowHurtTip("9");
  ASSERT_NE(ArrowOf("9"), nullptr);
  EXPECT_TRUE(ArrowOf("9")->isUse);
}

TEST_F(HurtArrows, ASixthAttackerAtOnceGetsANewArrowThatIsKept) {
  // Six ids within one fade use up the five arrows made at the start, so the last one needs an
  // arrow of its own.
  for (int i = 0; i < 6; ++i) {
    std::string id = std::to_string(i);
    AddEnemy(id, 0.1f * static_cast<float>(i + 1), 0.3f);
    manager().ShowHurtTip(id);
  }
  EXPECT_EQ(manager().curUseDic.size(), 6u);
  EXPECT_EQ(manager().list.size(), 6u);
  s.Run(1);
  EXPECT_TRUE(manager().curUseDic.empty());
  // The added arrow stays in the pool after its fade, so the list does not shrink back to five.
  EXPECT_EQ(manager().list.size(), 6u);
}

// Uses the plain TEST macro because the HurtArrows fixture would run Init. Here there is no
// template, so CreateObj has nothing to copy and the list stays empty.
TEST(HurtArrowsUnset, AHitBeforeTheTemplateOrTheHudIsHarmless) {
  BattleOverlayFixture s;
  HurtTipManager::Instance().ShowHurtTip("1");
  HurtTipManager::Instance().CreateObj(s.overlayParent);
  HurtTipManager::Instance().RecycleHurtTip("1");
  EXPECT_TRUE(HurtTipManager::Instance().list.empty());
  EXPECT_TRUE(HurtTipManager::Instance().curUseDic.empty());
}

}  // namespace

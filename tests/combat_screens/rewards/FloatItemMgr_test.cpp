/*
 * Sends reward items flying on layer 120 and checks their paths, their timing and their return to
 * the pool. A test describes the flight with Arg, starts it through FloatItemMgr with the item
 * type as template argument, and runs time on the overlay fixture. It then looks at the visible
 * items through Flying or at `arrived`, which the callback raises once per landing. The fixture's
 * constructor has to install the prefab loader and let the templates arrive first, since the
 * manager makes its items from them.
 */
#include "combat_screens/rewards/FloatItemMgr.h"

#include <cmath>
#include <set>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"
#include "combat_screens/rewards/FloatBattleGold.h"
#include "combat_screens/rewards/FloatDiamond.h"
#include "combat_screens/rewards/FloatGetFirst.h"
#include "combat_screens/rewards/FloatGold.h"
#include "combat_screens/rewards/FloatStrength.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/PrefabLoader.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Vector3;
using screens::testing::BattleOverlayFixture;

class Rewards : public ::testing::Test {
 protected:
  Rewards() {
    // Loading is asynchronous, and a bundle that cannot be found reaches the handler as null.
    PrefabLoader::Install([](const std::string& path, engine::Object*, PrefabLoader::Handler handler) {
      Game::ABSystem::AssetBundleManager::Instance()->Load(
          path, [handler](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
            handler(info ? info->Instantiate(false) : nullptr);
          });
    });
    // Comes after Install, because it asks the loader for the templates.
    FloatItemMgr::Instance().Init();
    s.Frames(10);  // the five templates arrive
  }
  // The loader is static and would otherwise stay installed for the tests that follow.
  ~Rewards() override { PrefabLoader::Install(nullptr); }

  static engine::Transform* Layer120() { return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_120); }
  // The items of kind T now under layer 120 and showing.
  template <class T>
  static std::vector<T*> Flying() {
    std::vector<T*> items;
    // Passing true also returns inactive items, so the check below is what leaves out the pooled
    // ones.
    for (T* item : Layer120()->gameObject()->GetComponentsInChildren<T>(true)) {
      if (item->gameObject()->activeSelf()) items.push_back(item);
    }
    return items;
  }
  // Degrees of a screen-plane direction, counter-clockwise from straight up, in [0, 360).
  static float AngleOf(const Vector3& d) {
    // A direction to the left, (-1, 0), gives atan2(1, 0) = 90 degrees. One to the right, (1, 0),
    // gives -90, which becomes 270.
    float degrees = std::atan2(-d.x, d.y) / engine::Mathf::Deg2Rad;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  FloatItemArg Arg(Vector3 start, Vector3 end, float radius = 4) {
    FloatItemArg arg;
    arg.start = start;
    arg.end = end;
    arg.circleRadius = radius;
    // The callback keeps a pointer to this fixture, so a flight must not outlive the test.
    arg.onComplete = [this] { ++arrived; };
    return arg;
  }

  // Members exist before the constructor body and outlive the destructor body, so the loader is
  // installed and removed while this fixture is alive.
  BattleOverlayFixture s;
  int arrived = 0;
};

TEST_F(Rewards, ItemsSpreadFromARandomAngleInWholeDegreeStepsOf360OverTheCount) {
  struct Case {
    int count;
    float step;
  };
  // The step is 360 / count cut to whole degrees: 14.4 becomes 14, 51.4 becomes 51, and 0.9
  // becomes 0, which sends all 400 items the same way.
  for (const Case& c : {Case{25, 14}, Case{7, 51}, Case{400, 0}}) {
    FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(c.count, Arg(Vector3::zero, Vector3(0, 100, 0)), false);
    s.Frames(10);
    std::vector<FloatGold*> items = Flying<FloatGold>();
    ASSERT_EQ(static_cast<int>(items.size()), c.count);
    std::vector<float> angles;
    // The flight starts at the origin, so an item's position is also its direction during the
    // burst. With any other start the angle would be wrong.
    for (FloatGold* item : items) angles.push_back(AngleOf(item->transform()->position()));
    std::sort(angles.begin(), angles.end());
    // Sorted round the circle, every gap is one step except where the spread passes 0 degrees.
    int offStep = 0;
    // For example, 25 items starting at 350 degrees go on to 4, 18 and so on up to 326. Sorted,
    // only the gap from 326 to 350 differs from 14.
    for (size_t i = 1; i < angles.size(); ++i) offStep += std::abs(angles[i] - angles[i - 1] - c.step) > 0.1f ? 1 : 0;
    EXPECT_LE(offStep, 1) << c.count;
    s.Run(12);
    // An exact count also catches an item that calls back twice.
    EXPECT_EQ(arrived, c.count);
    arrived = 0;
  }
}

TEST_F(Rewards, TwentyFiveItemsLeaveAGapOf24DegreesBetweenTheLastAndTheFirst) {
  FloatItemMgr::Instance().FloatRangeAngle<FloatDiamond>(25, Arg(Vector3::zero, Vector3(0, 100, 0)), false);
  s.Frames(10);
  std::vector<float> angles;
  for (FloatDiamond* item : Flying<FloatDiamond>()) angles.push_back(AngleOf(item->transform()->position()));
  std::sort(angles.begin(), angles.end());
  // The gap across 0 degrees lies between the last and the first angle, so no pair of neighbours
  // shows it. The 24 steps of 14 cover 336 degrees and leave 24.
  float widest = 360 - (angles.back() - angles.front());
  for (size_t i = 1; i < angles.size(); ++i) widest = std::max(widest, angles[i] - angles[i - 1]);
  EXPECT_NEAR(widest, 24, 0.1f);
}

TEST_F(Rewards, ACountBelowOneSpawnsNothing) {
  // No frames are run before the check, because spawned items are visible to Flying at once.
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(0, Arg(Vector3::zero, Vector3::one), false);
  FloatItemMgr::Instance().FloatCollectRangeAngle<FloatDiamond>(-3, Arg(Vector3::zero, Vector3::one), false, 2);
  EXPECT_TRUE(Flying<FloatGold>().empty());
  EXPECT_TRUE(Flying<FloatDiamond>().empty());
}

TEST_F(Rewards, EachArrivalCallsBackOnceAndTheItemGoesBackToItsPoolForReuse) {
  FloatItemMgr::Instance().FloatRangeAngle<FloatStrength>(3, Arg(Vector3::zero, Vector3(0, 20, 0)), false);
  s.Run(3);
  EXPECT_EQ(arrived, 3);
  EXPECT_TRUE(Flying<FloatStrength>().empty());
  // Includes the inactive items, since the landed ones are hidden but still under the layer.
  std::vector<FloatStrength*> all = Layer120()->gameObject()->GetComponentsInChildren<FloatStrength>(true);
  // The copy the pool keeps as its template is not one of the three.
  int recycled = 0;
  for (FloatStrength* item : all) recycled += item->isRecycled() ? 1 : 0;
  EXPECT_EQ(recycled, 3);
  // An item already put away is refused. Taking it twice would let the pool hand one object to two
  // flights.
  EXPECT_FALSE(FloatItemMgr::Instance().Recycle<FloatStrength>(all.back()));

  FloatItemMgr::Instance().FloatRangeAngle<FloatStrength>(3, Arg(Vector3::zero, Vector3(0, 20, 0)), false);
  // An unchanged number of objects proves that the second flight reused the three items and
  // created none.
  EXPECT_EQ(Layer120()->gameObject()->GetComponentsInChildren<FloatStrength>(true).size(), all.size());
}

TEST_F(Rewards, AFlightWithoutACallbackStillCleansTheItem) {
  FloatItemArg arg = Arg(Vector3::zero, Vector3(0, 10, 0));
  arg.onComplete = nullptr;
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(2, arg, false);
  s.Run(3);
  EXPECT_TRUE(Flying<FloatGold>().empty());
}

TEST_F(Rewards, AGoldCoinSpinsThroughItsFramesWhileItFliesAndStopsWhenItLands) {
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(1, Arg(Vector3::zero, Vector3(0, 10, 0)), false);
  // The pointer stays usable after the landing, because the item is pooled and not destroyed.
  FloatGold* coin = Flying<FloatGold>().front();
  ASSERT_NE(coin->sprAnim, nullptr);
  ASSERT_GE(coin->sprAnim->frames.size(), 2u);
  auto* renderer = coin->GetComponent<engine::SpriteRenderer>();
  // A set of pointers counts different sprites, so a frame shown for several ticks counts once.
  std::set<const engine::Sprite*> shown;
  for (int i = 0; i < 30; ++i) {
    s.Frame();
    shown.insert(renderer->sprite.get());
  }
  EXPECT_GE(shown.size(), 3u);  // 12 frames a second over half a second
  s.Run(3);
  ASSERT_EQ(arrived, 1);
  EXPECT_FALSE(coin->sprAnim->isPlaying());
  // A timer left running would keep changing the sprite of a pooled coin.
  EXPECT_TRUE(coin->_timer->isCancelled());
}

// A flight time of zero or less must still end the flight and call back, or the item would never
// return to the pool.
TEST_F(Rewards, AnEndPointCloserThanAFlightsWorthArrivesRightAfterTheBurst) {
  // 0.2 units from the start: every burst ends within 4.2 units of the end, so t may be zero or less.
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(10, Arg(Vector3::zero, Vector3(0, 0.2f, 0), 2), false);
  s.Run(0.5f + 0.3f + 0.3f + 0.05f);
  EXPECT_EQ(arrived, 10);
}

TEST_F(Rewards, TheCollectFlightGathersOnARingAroundTheEndHoldsThenFliesIn) {
  Vector3 end(0, 30, 0);
  FloatItemMgr::Instance().FloatCollectRangeAngle<FloatDiamond>(6, Arg(Vector3::zero, end, 5), false, 1.5f);
  std::vector<FloatDiamond*> items = Flying<FloatDiamond>();
  ASSERT_EQ(items.size(), 6u);
  for (FloatDiamond* item : items) EXPECT_EQ(item->transform()->localScale(), Vector3::one * 1.5f);
  s.Run(0.5f);
  for (FloatDiamond* item : items) {
    float fromEnd = Vector3::Distance(item->transform()->position(), end);
    // The ring is not exact: an item may stop anywhere from 2 units to the given radius of 5 from
    // the end. The 0.01 allows for rounding.
    EXPECT_GE(fromEnd, 2 - 0.01f);
    EXPECT_LE(fromEnd, 5 + 0.01f);
  }
  s.Run(0.15f);  // holding
  EXPECT_EQ(arrived, 0);
  s.Run(0.6f);  // under 5 / 14 + 0.3 s of flight
  EXPECT_EQ(arrived, 6);
}

TEST_F(Rewards, TheFirstGetEffectMovesStraightToItsEndInHalfASecond) {
  FloatItemMgr::Instance().FloatRangeAngle<FloatGetFirst>(1, Arg(Vector3(1, 1, 0), Vector3(9, 5, 0)), false);
  FloatGetFirst* item = Flying<FloatGetFirst>().front();
  s.Run(0.25f);
  Vector3 at = item->transform()->position();
  // From (1, 1) to (9, 5) is 8 across and 4 up, so every point on the way has a slope of 0.5.
  EXPECT_NEAR((at.y - 1) / (at.x - 1), 0.5f, 1e-3f);  // on the straight line
  EXPECT_EQ(arrived, 0);
  s.Run(0.3f);
  EXPECT_EQ(arrived, 1);
}

TEST_F(Rewards, ABattleCoinIsThrownThenHomesOnTheCounterWhereverItHasMoved) {
  // Moves the battle camera back, so that coins thrown around the origin lie in front of it.
  s.camera->transform()->SetPosition(Vector3(0, 0, -30));
  engine::GameObject* counter = engine::GameObject::Create("txt_coin", s.mainCanvas->transform());
  // The counter is placed by the UI camera while the coins are seen by the battle camera, so the
  // two are comparable only as viewport positions.
  counter->transform()->SetPosition(s.uiCamera->ViewportToWorldPoint(Vector3(0.8f, 0.9f, 1)));
  FloatItemArg arg = Arg(Vector3::zero, Vector3(0, 10, 0));
  arg.endTran = counter->transform();
  FloatItemMgr::Instance().FloatRangeAngle<FloatBattleGold>(4, arg, false);
  std::vector<FloatBattleGold*> coins = Flying<FloatBattleGold>();
  ASSERT_EQ(coins.size(), 4u);
  EXPECT_EQ(coins.front()->transform()->localScale(), Vector3::one * 0.5f);
  s.Run(1.9f);
  EXPECT_EQ(arrived, 0);
  // While it is thrown the coin belongs to the physics. The switch to kinematic, which starts the
  // homing, falls between 1.9 and 2.1 seconds.
  EXPECT_FALSE(coins.front()->rigidbody->isKinematic());

  s.Run(0.2f);
  EXPECT_TRUE(coins.front()->rigidbody->isKinematic());
  // Moved only after the homing has begun. A coin that had read its target once would end on the
  // right half, near 0.8.
  counter->transform()->SetPosition(s.uiCamera->ViewportToWorldPoint(Vector3(0.2f, 0.9f, 1)));
  s.Run(10);
  EXPECT_EQ(arrived, 4);
  Vector3 screen = s.camera->WorldToViewportPoint(coins.front()->transform()->position());
  EXPECT_LT(screen.x, 0.5f);  // it turned toward the counter's new place
}

}  // namespace

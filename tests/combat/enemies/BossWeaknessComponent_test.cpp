/*
 * Checks the marker shown on a boss's weak point by following its image's alpha over time: the
 * fade in, the stay, the fade out, a restart and an early recycle. The object is activated only
 * after img_weak is set.
 */
#include "combat/enemies/BossWeaknessComponent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

class BossWeaknessTest : public ::testing::Test {
 protected:
  BossWeaknessTest() {
    engine::GameObject* object = engine::GameObject::Create("BossWeakness");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    image = object->AddComponent<engine::Image>();
    marker = object->AddComponent<BossWeaknessComponent>();
    marker->img_weak = image;
    object->SetActive(true);
    part = engine::GameObject::Create("leftWeak")->transform();
  }
  float Alpha() const { return image->color().a; }

  engine::testing::EngineFixture e;
  engine::Image* image;
  BossWeaknessComponent* marker;
  engine::Transform* part;
};

TEST_F(BossWeaknessTest, FadesInStaysTwoSecondsAndFadesOut) {
  EXPECT_EQ(Alpha(), 0);
  marker->ShowWeakness(part);
  // Full at 0.25 s, still full at 1.95 s and gone at 2.3 s.
  e.Run(0.25f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  e.Run(1.7f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  e.Run(0.35f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(BossWeaknessTest, ShowingAgainRestartsTheStayAndRecycleStopsIt) {
  marker->ShowWeakness(part);
  e.Run(1.5f);
  // The second showing starts again from alpha 0. At 3.0 s in all, the first would long have faded
  // out, but the second is only 1.5 s old.
  marker->ShowWeakness(part);
  EXPECT_EQ(Alpha(), 0);
  e.Run(1.5f);
  EXPECT_FLOAT_EQ(Alpha(), 1);  // the first showing's end was cancelled
  // Recycle cancels the timer and leaves the alpha as it is, so the image is still full 2.5 s
  // after the second showing.
  marker->Recycle();
  e.Run(1);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(marker->timer->isCancelled());
}

}  // namespace

/*
 * Checks the tip's scale on its own: StartWarning shrinks it from 1 to 0.5 over the given seconds
 * and starts again from full size when called anew, while Recycle freezes it part-way.
 */
#include "combat/enemies/MissileBulletTip.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

TEST(MissileBulletTip, ShrinksToHalfOverTheFlightAndRestartsFromFullSize) {
  engine::testing::EngineFixture e;
  auto* tip = engine::GameObject::Create("MissileBulletTip")->AddComponent<MissileBulletTip>();
  engine::Transform* t = tip->transform();
  tip->StartWarning(2.5f);
  e.Run(1);
  // An even shrink would stand at 0.8 after 1 s of 2.5 s.
  const float midway = t->localScale().x;
  EXPECT_LT(midway, 1);
  EXPECT_GT(midway, 0.5f);
  e.Run(1.6f);
  EXPECT_FLOAT_EQ(t->localScale().x, 0.5f);
  tip->StartWarning(1);
  EXPECT_EQ(t->localScale(), engine::Vector3::one);
  e.Run(0.5f);
  tip->Recycle();
  const engine::Vector3 held = t->localScale();
  e.Run(1);
  EXPECT_EQ(t->localScale(), held);
}

}  // namespace

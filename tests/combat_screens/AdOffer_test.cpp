#include "combat_screens/AdOffer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

TEST(AdOffer, ACompletionCountsOnceAndOnlyWhileTheOpeningThatAskedForItIsOpen) {
  engine::testing::EngineFixture e;
  AdOffer offer("Test");
  int grants = 0;
  auto grant = [&](bool shown) { grants += shown ? 1 : 0; };

  offer.Open();
  auto video = offer.Guard(grant);
  video(true);
  video(true);  // the same ad reported twice
  EXPECT_EQ(grants, 1);

  auto late = offer.Guard(grant);
  offer.Close();
  late(true);  // after the screen closed
  EXPECT_EQ(grants, 1);

  auto stale = offer.Guard(grant);
  offer.Open();  // the next opening of the screen
  stale(true);
  EXPECT_EQ(grants, 1);
  offer.Guard(grant)(true);
  EXPECT_EQ(grants, 2);
  EXPECT_TRUE(e.log.Contains("AdOffer Test: an ad's completion after its offer closed is ignored"));
}

}  // namespace

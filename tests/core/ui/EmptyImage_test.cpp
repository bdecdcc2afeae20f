/*
 * Checks that an EmptyImage has no vertices yet blocks a button beneath it. The same tap is sent
 * twice, so only turning the raycast target off can explain the click getting through.
 */
#include "core/ui/EmptyImage.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/UiFixture.h"

namespace {

TEST(EmptyImage, DrawsNothingAndStillCatchesTouches) {
  engine::testing::UiFixture ui;
  int clicks = 0;
  ui.Add<engine::Image>("below")->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* catcher = ui.Add<EmptyImage>("catcher", nullptr, {}, {400, 400});
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(catcher->mesh().vertices.empty());
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  catcher->SetRaycastTarget(false);
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

}  // namespace

/*
 * Drives a CustomEventHandler through the fixture's event system and checks which callbacks fire.
 * The fixture puts the handler on a 200 x 200 image, and every press starts at its centre. One
 * test leaves all the actions unset, the other records their names in order.
 */
#include "core/ui/CustomEventHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

class CustomEventHandlerTest : public ::testing::Test {
 protected:
  engine::testing::UiFixture ui;
  engine::Image* area = ui.Add<engine::Image>("area", nullptr, {}, {200, 200});
  CustomEventHandler* handler = area->gameObject()->AddComponent<CustomEventHandler>();
  engine::Vector2 centre = ui.CentreOf(area->rectTransform());
};

TEST_F(CustomEventHandlerTest, WithNoActionSetEveryEventIsIgnored) {
  ui.events().ProcessDown(centre);
  ui.events().ProcessMove(centre + engine::Vector2(80, 0));
  ui.events().ProcessUp(centre + engine::Vector2(80, 0));
  ui.Frames(2);
  SUCCEED();
}

TEST_F(CustomEventHandlerTest, EachPointerEventReachesItsActionAndUpdateRunsEveryFrame) {
  std::vector<std::string> got;
  // The returned lambda copies the name, since the parameter ends with this call, but refers to
  // the one shared list, so the order across actions is kept.
  auto record = [&](const char* name) { return [&got, name](engine::PointerEventData&) { got.push_back(name); }; };
  handler->ActionPointerDown = record("down");
  handler->ActionPointerUp = record("up");
  handler->ActionPointerClick = record("click");
  handler->ActionDrag = record("drag");
  handler->ActionEndDrag = record("endDrag");
  int updates = 0;
  handler->update = [&] { ++updates; };
  ui.Tap(centre);
  EXPECT_EQ(got, (std::vector<std::string>{"down", "up", "click"}));
  got.clear();
  ui.events().ProcessDown(centre);
  ui.events().ProcessMove(centre + engine::Vector2(60, 0));
  ui.events().ProcessUp(centre + engine::Vector2(60, 0));
  // Only presence is checked, because one gesture may report several drags.
  EXPECT_NE(std::find(got.begin(), got.end(), "drag"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "endDrag"), got.end());
  ui.Frames(3);
  EXPECT_EQ(updates, 3);
}

}  // namespace

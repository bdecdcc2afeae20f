#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

// A key pressed between frames is down in the next frame's input step, held until released.
TEST(Input, TheBackKeyReachesTheGameInTheNextFrame) {
  testing::EngineFixture fixture;
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::SimulateKeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the input step
  fixture.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  fixture.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::SimulateKeyUp(KeyCode::Escape);
  fixture.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, APressAndReleaseWithinOneFrameAreBothSeen) {
  testing::EngineFixture fixture;
  Input::SimulateKeyDown(KeyCode::Escape);
  Input::SimulateKeyUp(KeyCode::Escape);
  fixture.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine

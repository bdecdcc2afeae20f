/*
 * Checks, on a launched menu, that the callback given with a flight to the supply button has not
 * run after 0.2 s and has run once by 0.7 s.
 */
#include "meta/popups/FirstFunctionManager.h"

#include <gtest/gtest.h>

#include "tests/meta/menu/MenuFlow.h"

namespace {

TEST(FirstFunctionManager, OneIconFliesToTheMenuButtonAndTheActionRunsWhenItLands) {
  MenuFlow flow;
  flow.Launch();
  int landed = 0;
  engine::Vector3 target = flow.menu().btn_Supply->transform()->position();
  FirstFunctionManager::Instance().Show(engine::Vector3(0, 0, 0), target, [&] { ++landed; });
  flow.game.Run(0.2f);
  EXPECT_EQ(landed, 0);
  flow.game.Run(0.5f);
  EXPECT_EQ(landed, 1);
}

}  // namespace

/*
 * Compares the facade's table of notification names and commands with a full copy kept here, then
 * sends the names through a started game. The copy fixes the order of commands and names as well
 * as their spelling, so a change to the table needs the same change here. The last test shows that
 * near misses of a name find no command.
 */
#include "core/mvc/ApplicationFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat_screens/CoinCommand.h"
#include "core/mvc/GameCommand.h"
#include "core/mvc/LoadCommand.h"
#include "services/AdsCommand.h"
#include "support/GameFixture.h"

namespace {

using Mvc::Interfaces::CommandType;

struct ExpectedRoute {
  const char* command;
  CommandType type;
  std::vector<std::string> names;
};

// The table as the game expects it, in registration order.
const std::vector<ExpectedRoute>& Expected() {
  static const std::vector<ExpectedRoute> table = {
      {"LoadCommand",
       CommandType::Of<LoadCommand>(),
       {"LOAD_SCENE", "LOAD_SCENE_FINISH", "LOAD_CAMERA", "LOAD_CAMERA_FINISH", "LOAD_PLAYER", "LOAD_PLAYER_FINISH",
        "LOAD_ENEMY", "LOAD_ENEMY_FINISH", "CLEAR_LOADING", "RESTART_LOADING", "LOAD_SPRITECOMPONENT",
        "LOAD_SPRITECOMPONENT_FINISH", "LOAD_AUDIO", "LOAD_AUDIO_FINISH"}},
      {"GameCommand",
       CommandType::Of<GameCommand>(),
       {"GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN", "GAME_SUCCESS", "GAME_PAUSE",
        "GAME_REFRASH", "GAME_SIGNIN", "GAME_RETURN"}},
      {"CoinCommand",
       CommandType::Of<CoinCommand>(),
       {"GOLD_UPDATE_ANIM", "DIAMOND_UPDATE_ANIM", "COLLECTCOIN_UPDATE_ANIM", "DIAMOND_RESULT_ANIM",
        "CONVERTSTRENGH_UPDATE_ANIM", "BATLLEGOLD_UPDATE_ANIM"}},
      {"AdsCommand", CommandType::Of<AdsCommand>(), {"Video_Close"}},
  };
  return table;
}

TEST(ApplicationFacadeTable, MapsThirtyOneNamesEachToOneCommand) {
  const auto& table = ApplicationFacade::CommandTable();
  // Must stop the test on a mismatch, because the loop indexes both tables with the same counter.
  ASSERT_EQ(table.size(), Expected().size());
  std::set<std::string> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(Expected()[i].command);
    EXPECT_TRUE(table[i].command == Expected()[i].type);
    EXPECT_EQ(table[i].notificationNames, Expected()[i].names);
    names.insert(table[i].notificationNames.begin(), table[i].notificationNames.end());
  }
  // 14 + 10 + 6 + 1 names. Collecting them in a set means that a name listed twice would make the
  // total fall short.
  EXPECT_EQ(names.size(), 31u);
}

// Each command runs in a started game, as the notifications come in play.
TEST(ApplicationFacadeTable, EveryNameHasItsCommandAndRunsIt) {
  game::testing::GameFixture game;
  ASSERT_TRUE(game.StartUp());
  Mvc::Interfaces::IFacade& facade = ApplicationFacade::Instance();
  for (const ExpectedRoute& route : Expected()) {
    for (const std::string& name : route.names) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(facade.HasCommand(name));
      // The notifications go out one after another in the same game, without a body, so each
      // command has to cope with what the earlier ones left behind.
      EXPECT_NO_THROW(facade.SendNotification(name));
    }
  }
}

TEST(ApplicationFacadeTable, NamesAreExact) {
  Mvc::Interfaces::IFacade& facade = ApplicationFacade::Instance();
  // Covers wrong case, a trailing space and the ordinary spellings of GAME_REFRASH and
  // BATLLEGOLD_UPDATE_ANIM. Lookup neither folds case nor trims, so senders must use the table's
  // spelling.
  for (const char* near : {"VIDEO_CLOSE", "game_start", "GAME_REFRESH", "BATTLEGOLD_UPDATE_ANIM", "GAME_START "}) {
    EXPECT_FALSE(facade.HasCommand(near)) << near;
  }
}

}  // namespace

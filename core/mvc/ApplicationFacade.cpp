/*
 * Fills the controller with the game's command table. Construction first runs the base setup,
 * which binds model, controller and view, then walks the table and registers each name with its
 * command class. From then on a notification sent under one of those names runs a fresh command.
 */
#include "core/mvc/ApplicationFacade.h"

#include "combat_screens/CoinCommand.h"
#include "core/mvc/GameCommand.h"
#include "core/mvc/LoadCommand.h"
#include "services/AdsCommand.h"

using Mvc::Interfaces::CommandType;

ApplicationFacade::ApplicationFacade() {
  // The base constructor ran only the base InitializeController: overrides are not reached from there.
  InitializeController();
}

const std::vector<ApplicationFacade::CommandRoute>& ApplicationFacade::CommandTable() {
  // Built on the first call and kept until the process exits, so the returned reference stays
  // valid.
  static const std::vector<CommandRoute> table = {
      {CommandType::Of<LoadCommand>(),
       {"LOAD_SCENE", "LOAD_SCENE_FINISH", "LOAD_CAMERA", "LOAD_CAMERA_FINISH", "LOAD_PLAYER", "LOAD_PLAYER_FINISH",
        "LOAD_ENEMY", "LOAD_ENEMY_FINISH", "CLEAR_LOADING", "RESTART_LOADING", "LOAD_SPRITECOMPONENT",
        "LOAD_SPRITECOMPONENT_FINISH", "LOAD_AUDIO", "LOAD_AUDIO_FINISH"}},
      {CommandType::Of<GameCommand>(),
       {"GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN", "GAME_SUCCESS", "GAME_PAUSE",
        "GAME_REFRASH", "GAME_SIGNIN", "GAME_RETURN"}},
      {CommandType::Of<CoinCommand>(),
       {"GOLD_UPDATE_ANIM", "DIAMOND_UPDATE_ANIM", "COLLECTCOIN_UPDATE_ANIM", "DIAMOND_RESULT_ANIM",
        "CONVERTSTRENGH_UPDATE_ANIM", "BATLLEGOLD_UPDATE_ANIM"}},
      {CommandType::Of<AdsCommand>(), {"Video_Close"}},
  };
  return table;
}

void ApplicationFacade::InitializeController() {
  // The base constructor has already set m_controller, so on this path the call changes nothing;
  // RegisterCommand below needs that pointer.
  Facade::InitializeController();
  for (const CommandRoute& route : CommandTable()) {
    for (const std::string& name : route.notificationNames) RegisterCommand(name, route.command);
  }
}

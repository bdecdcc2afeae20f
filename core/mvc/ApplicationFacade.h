#pragma once
// The game's facade: the plain facade plus the command table, which maps every game-flow,
// loading, currency-animation and video notification to the command that handles it.

#include <string>
#include <vector>

#include "core/mvc/Facade.h"
#include "core/mvc/Interfaces.h"

class ApplicationFacade : public Mvc::Patterns::Facade {
 public:
  // One command class and the names mapped to it, in registration order.
  struct CommandRoute {
    Mvc::Interfaces::CommandType command;
    std::vector<std::string> notificationNames;
  };

  // The one facade, as Facade::Instance(): created on first use.
  static Mvc::Interfaces::IFacade& Instance() { return Facade::Instance(); }

  // 31 names, none mapped twice.
  static const std::vector<CommandRoute>& CommandTable();

 protected:
  void InitializeController() override;

 private:
  friend class Mvc::Patterns::Facade;  // the only place that creates it
  ApplicationFacade();
};

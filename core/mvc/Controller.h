#pragma once
// Maps notification names to command classes. For a mapped name the controller observes
// the view, and each notification of that name runs a new command of the mapped class.

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/mvc/Interfaces.h"

namespace Mvc::Core {

class Controller : public Interfaces::IController {
 public:
  // Created on first use and never destroyed: commands may run until the process ends.
  static Interfaces::IController& Instance();

  // A second registration of a name replaces its class and adds no second observer.
  void RegisterCommand(const std::string& notificationName, Interfaces::CommandType commandType) override;
  // The command is created and run outside the lock, so it may send and register freely.
  void ExecuteCommand(const Interfaces::NotificationPtr& notification) override;
  void RemoveCommand(const std::string& notificationName) override;
  bool HasCommand(const std::string& notificationName) const override;

 protected:
  Controller();
  virtual void InitializeController();

  Interfaces::IView* m_view = nullptr;
  std::unordered_map<std::string, Interfaces::CommandType> m_commandMap;
  // Recursive, as in every core: what runs under it (the view's registration) may come back on the same thread.
  mutable std::recursive_mutex m_syncRoot;
};

}  // namespace Mvc::Core

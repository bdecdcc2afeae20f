/*
 * Runs a command for each mapped notification. Registering a new name stores its class and adds
 * one observer to the view; when the view delivers that name, ExecuteCommand looks up the class,
 * creates a command and runs it. Map and observer change together under the lock, so a name has
 * both or neither.
 */
#include "core/mvc/Controller.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/mvc/Observer.h"
#include "core/mvc/View.h"

namespace Mvc::Core {

Interfaces::IController& Controller::Instance() {
  static Controller* instance = new Controller();
  return *instance;
}

Controller::Controller() { InitializeController(); }

void Controller::InitializeController() { m_view = &View::Instance(); }

void Controller::RegisterCommand(const std::string& notificationName, Interfaces::CommandType commandType) {
  std::lock_guard lock(m_syncRoot);
  auto found = m_commandMap.find(notificationName);
  if (found != m_commandMap.end()) {
    found->second = commandType;
    return;
  }
  // The context is this controller, the same pointer RemoveCommand later passes to the view to
  // find this observer.
  auto observer =
      std::make_shared<Patterns::Observer>([this](const Interfaces::NotificationPtr& n) { ExecuteCommand(n); }, this);
  m_view->RegisterObserver(notificationName, std::move(observer));
  m_commandMap.emplace(notificationName, commandType);
}

void Controller::ExecuteCommand(const Interfaces::NotificationPtr& notification) {
  std::optional<Interfaces::CommandType> commandType;
  {
    std::lock_guard lock(m_syncRoot);
    auto found = m_commandMap.find(notification->Name());
    // The name may have been removed between the view's delivery and this lookup; then nothing
    // runs.
    if (found == m_commandMap.end()) return;
    commandType = found->second;
  }
  commandType->Create()->Execute(notification);
}

void Controller::RemoveCommand(const std::string& notificationName) {
  std::lock_guard lock(m_syncRoot);
  if (m_commandMap.erase(notificationName) == 0) return;
  m_view->RemoveObserver(notificationName, this);
}

bool Controller::HasCommand(const std::string& notificationName) const {
  std::lock_guard lock(m_syncRoot);
  return m_commandMap.contains(notificationName);
}

}  // namespace Mvc::Core

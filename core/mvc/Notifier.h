#pragma once
// Base of mediators, commands and proxies: sends through the facade that was the one
// facade when the object was made.

#include <string>
#include <vector>

#include "core/mvc/Interfaces.h"

namespace Mvc::Patterns {

class Notifier : public Interfaces::INotifier {
 public:
  Notifier();

  using Interfaces::INotifier::SendNotification;
  void SendNotification(const std::string& notificationName) override;
  void SendNotification(const std::string& notificationName, engine::Value body) override;
  void SendNotification(const std::string& notificationName, engine::Value body, std::string type) override;
  void SendNotification(const std::string& notificationName, engine::Value body, int number) override;
  void SendNotification(const std::string& notificationName, std::vector<engine::Value> bodys) override;

  Interfaces::IFacade& Facade() const { return m_facade; }

 protected:
  Interfaces::IFacade& m_facade;
};

}  // namespace Mvc::Patterns

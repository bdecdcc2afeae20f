#pragma once
// Keeps the mediators by name and the observers of each notification name, and delivers
// notifications: at once, on the sender's thread, to a copy of the name's observers.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/mvc/Interfaces.h"

namespace Mvc::Core {

class View : public Interfaces::IView {
 public:
  // Created on first use and never destroyed: mediators stay registered until the process ends.
  static Interfaces::IView& Instance();

  // Appends: the controller's observer comes first, mediators follow in registration order.
  void RegisterObserver(const std::string& notificationName, std::shared_ptr<Interfaces::IObserver> observer) override;
  // Removes the first observer of the name with that context.
  void RemoveObserver(const std::string& notificationName, const void* notifyContext) override;
  // A name nobody observes is dropped without a word. Observers registered during the
  // delivery miss it. A failing handler ends the delivery: it is logged with the
  // notification and rethrown to the sender, and the observers after it are not called.
  void NotifyObservers(const Interfaces::NotificationPtr& notification) override;
  // A second mediator under a known name is ignored (no OnRegister). A name listed twice
  // in the interests is delivered twice.
  void RegisterMediator(std::shared_ptr<Interfaces::IMediator> mediator) override;
  std::shared_ptr<Interfaces::IMediator> RetrieveMediator(const std::string& mediatorName) const override;
  std::shared_ptr<Interfaces::IMediator> RemoveMediator(const std::string& mediatorName) override;
  bool HasMediator(const std::string& mediatorName) const override;

 protected:
  View();
  virtual void InitializeView() {}

  std::unordered_map<std::string, std::shared_ptr<Interfaces::IMediator>> m_mediatorMap;
  std::unordered_map<std::string, std::vector<std::shared_ptr<Interfaces::IObserver>>> m_observerMap;
  // Recursive: a mediator's interest list is read under it and may reach the facade again.
  mutable std::recursive_mutex m_syncRoot;
};

}  // namespace Mvc::Core

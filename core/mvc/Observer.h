#pragma once
// Binds a notification to a callable: a mediator's HandleNotification or the
// controller's ExecuteCommand. The context is who owns the binding, for removal.

#include <mutex>

#include "core/mvc/Interfaces.h"

namespace Mvc::Patterns {

class Observer : public Interfaces::IObserver {
 public:
  Observer(Interfaces::NotificationHandler notifyMethod, const void* notifyContext);

  void SetNotifyMethod(Interfaces::NotificationHandler notifyMethod) override;
  void SetNotifyContext(const void* notifyContext) override;
  // The method runs outside the lock, so it may change this observer.
  void NotifyObserver(const Interfaces::NotificationPtr& notification) override;
  bool CompareNotifyContext(const void* obj) const override;

 private:
  Interfaces::NotificationHandler m_notifyMethod;
  const void* m_notifyContext;
  mutable std::mutex m_syncRoot;
};

}  // namespace Mvc::Patterns

/*
 * Guards a callable and its owner's address with one lock, so both can be changed while another
 * thread delivers.
 */
#include "core/mvc/Observer.h"

#include <utility>

namespace Mvc::Patterns {

Observer::Observer(Interfaces::NotificationHandler notifyMethod, const void* notifyContext)
    : m_notifyMethod(std::move(notifyMethod)), m_notifyContext(notifyContext) {}

void Observer::SetNotifyMethod(Interfaces::NotificationHandler notifyMethod) {
  std::lock_guard lock(m_syncRoot);
  m_notifyMethod = std::move(notifyMethod);
}

void Observer::SetNotifyContext(const void* notifyContext) {
  std::lock_guard lock(m_syncRoot);
  m_notifyContext = notifyContext;
}

void Observer::NotifyObserver(const Interfaces::NotificationPtr& notification) {
  Interfaces::NotificationHandler method;
  {
    std::lock_guard lock(m_syncRoot);
    // Copied so that a method replaced during the call stays alive until it returns. The mutex
    // isn't recursive: calling under it would deadlock a handler that changes this observer.
    method = m_notifyMethod;
  }
  if (method) method(notification);
}

bool Observer::CompareNotifyContext(const void* obj) const {
  std::lock_guard lock(m_syncRoot);
  // Only the address is compared; the context is never dereferenced.
  return m_notifyContext == obj;
}

}  // namespace Mvc::Patterns

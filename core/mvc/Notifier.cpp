/*
 * Passes every send form on to the facade unchanged. The facade is a reference bound in the
 * constructor, so it can't be switched later, and making a mediator, command or proxy asks for the
 * facade instance.
 */
#include "core/mvc/Notifier.h"

#include <utility>

#include "core/mvc/Facade.h"

namespace Mvc::Patterns {

Notifier::Notifier() : m_facade(Patterns::Facade::Instance()) {}

void Notifier::SendNotification(const std::string& notificationName) { m_facade.SendNotification(notificationName); }

// The body is this call's own value, so it can be moved on.
void Notifier::SendNotification(const std::string& notificationName, engine::Value body) {
  m_facade.SendNotification(notificationName, std::move(body));
}

void Notifier::SendNotification(const std::string& notificationName, engine::Value body, std::string type) {
  m_facade.SendNotification(notificationName, std::move(body), std::move(type));
}

// The third argument picks the form: an int goes out as the number, text as the type.
void Notifier::SendNotification(const std::string& notificationName, engine::Value body, int number) {
  m_facade.SendNotification(notificationName, std::move(body), number);
}

void Notifier::SendNotification(const std::string& notificationName, std::vector<engine::Value> bodys) {
  m_facade.SendNotification(notificationName, std::move(bodys));
}

}  // namespace Mvc::Patterns

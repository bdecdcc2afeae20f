/*
 * Builds a notification in one of five forms, each filling only the fields it was given, and
 * renders it as text for logs.
 */
#include "core/mvc/Notification.h"

#include <utility>

namespace Mvc::Patterns {

Notification::Notification(std::string name) : m_name(std::move(name)) {}

Notification::Notification(std::string name, engine::Value body) : m_name(std::move(name)), m_body(std::move(body)) {}

Notification::Notification(std::string name, engine::Value body, std::string type)
    : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

Notification::Notification(std::string name, engine::Value body, int number)
    : m_name(std::move(name)), m_body(std::move(body)), m_number(number) {}

// The whole list is wrapped in a single value and kept in m_bodys; Body stays empty, so a receiver
// has to read Bodys for this form.
Notification::Notification(std::string name, std::vector<engine::Value> bodys)
    : m_name(std::move(name)), m_bodys(std::move(bodys)) {}

std::string Notification::ToString() const {
  // The debug text quotes strings; a body's own text does not.
  std::string body = m_body.Kind() == engine::ValueKind::String ? m_body.AsString() : m_body.ToDebugString();
  // Name "A", body "x" and no type give "Notification Name: A", "Body:x" and "Type:null". The
  // number and the bodys are not shown.
  return "Notification Name: " + m_name + "\nBody:" + body + "\nType:" + m_type.value_or("null");
}

}  // namespace Mvc::Patterns

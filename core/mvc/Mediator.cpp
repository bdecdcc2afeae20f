/*
 * Routes a notification to its handler through a name table that RegistEvent fills while the
 * interest list is being built. Binding and listing thus happen in one step.
 */
#include "core/mvc/Mediator.h"

#include <algorithm>
#include <utility>

namespace Mvc::Patterns {

Mediator::Mediator() : m_mediatorName(NAME) {}

Mediator::Mediator(std::string mediatorName, engine::Value viewComponent)
    : m_mediatorName(std::move(mediatorName)), m_viewComponent(std::move(viewComponent)) {}

void Mediator::HandleNotification(const Interfaces::NotificationPtr& notification) {
  auto found = eventDic.find(notification->Name());
  if (found != eventDic.end()) found->second(notification);
}

std::string Mediator::RegistEvent(const std::string& name, Interfaces::NotificationHandler action) {
  // A known name keeps its handler, so building the interest list again, as the view does on
  // removal, adds nothing here.
  eventDic.try_emplace(name, std::move(action));
  if (std::find(strList.begin(), strList.end(), name) == strList.end()) strList.push_back(name);
  return name;
}

}  // namespace Mvc::Patterns

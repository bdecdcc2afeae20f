#pragma once
// Base of every screen's mediator. A mediator lists its interests by binding a handler to
// each name with RegistEvent, and the base HandleNotification calls the bound handler.
//
//   std::vector<std::string> ListNotificationInterests() override {
//     std::vector<std::string> list;
//     list.push_back(RegistEvent("SHOP_VIEW_INIT", [this](const auto& n) { OnInit(n); }));
//     return list;
//   }

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/mvc/Interfaces.h"
#include "core/mvc/Notifier.h"
#include "engine/core/Value.h"

namespace Mvc::Patterns {

class Mediator : public Notifier, public Interfaces::IMediator {
 public:
  static constexpr const char* NAME = "Mediator";

  Mediator();
  explicit Mediator(std::string mediatorName, engine::Value viewComponent = {});

  const std::string& MediatorName() const override { return m_mediatorName; }
  const engine::Value& ViewComponent() const override { return m_viewComponent; }
  void SetViewComponent(engine::Value viewComponent) override { m_viewComponent = std::move(viewComponent); }
  // None in the base.
  std::vector<std::string> ListNotificationInterests() override { return {}; }
  // Calls the handler bound to the name; a name without one is ignored.
  void HandleNotification(const Interfaces::NotificationPtr& notification) override;
  void OnRegister() override {}
  void OnRemove() override {}

  // Binds `action` to `name` unless a handler is bound already (the first one stays),
  // records the name once and returns it, for the interest list.
  std::string RegistEvent(const std::string& name, Interfaces::NotificationHandler action);

 protected:
  std::unordered_map<std::string, Interfaces::NotificationHandler> eventDic;
  std::vector<std::string> strList;  // the names bound so far, in binding order
  std::string m_mediatorName;
  engine::Value m_viewComponent;
};

}  // namespace Mvc::Patterns

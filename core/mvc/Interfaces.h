#pragma once
// The notification framework's interfaces. A notifier sends a named notification through
// the facade to the view, whose observers reach the mediators that listed the name and,
// through the controller, a fresh command of the class mapped to it.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Value.h"

namespace Mvc::Interfaces {

class INotification {
 public:
  virtual ~INotification() = default;
  virtual const std::string& Name() const = 0;
  virtual const engine::Value& Body() const = 0;
  virtual void SetBody(engine::Value body) = 0;
  // An array value, or empty when none was given; items past the end read as empty, so a
  // short array from a sender never crashes a reader.
  virtual const engine::Value& Bodys() const = 0;
  virtual void SetBodys(std::vector<engine::Value> bodys) = 0;
  virtual const std::optional<std::string>& Type() const = 0;
  virtual void SetType(std::optional<std::string> type) = 0;
  virtual std::string ToString() const = 0;
  virtual int Number() const = 0;
  virtual void SetNumber(int number) = 0;
};

// Shared: a handler may keep the notification after its delivery.
using NotificationPtr = std::shared_ptr<INotification>;
using NotificationHandler = std::function<void(const NotificationPtr&)>;

class INotifier {
 public:
  virtual ~INotifier() = default;
  virtual void SendNotification(const std::string& notificationName) = 0;
  virtual void SendNotification(const std::string& notificationName, engine::Value body) = 0;
  virtual void SendNotification(const std::string& notificationName, engine::Value body, std::string type) = 0;
  virtual void SendNotification(const std::string& notificationName, engine::Value body, int number) = 0;
  virtual void SendNotification(const std::string& notificationName, std::vector<engine::Value> bodys) = 0;
  // Braces give the body array: SendNotification("GOLD_UPDATE_ANIM", {gold, start, "tag"}).
  void SendNotification(const std::string& notificationName, std::initializer_list<engine::Value> bodys) {
    SendNotification(notificationName, std::vector<engine::Value>(bodys));
  }
};

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute(const NotificationPtr& notification) = 0;
};

// A command class: makes a new command with its parameterless constructor for every run.
class CommandType {
 public:
  template <class T>
  requires std::derived_from<T, ICommand> && std::default_initializable<T>
  static CommandType Of() {
    return CommandType(typeid(T), [] { return std::unique_ptr<ICommand>(std::make_unique<T>()); });
  }

  std::unique_ptr<ICommand> Create() const { return m_create(); }
  bool operator==(const CommandType& other) const { return m_type == other.m_type; }

 private:
  CommandType(std::type_index type, std::unique_ptr<ICommand> (*create)()) : m_type(type), m_create(create) {}

  std::type_index m_type;
  std::unique_ptr<ICommand> (*m_create)();
};

// Calls its method for each notification; the context tells whose observer it is.
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void SetNotifyMethod(NotificationHandler notifyMethod) = 0;
  virtual void SetNotifyContext(const void* notifyContext) = 0;
  virtual void NotifyObserver(const NotificationPtr& notification) = 0;
  virtual bool CompareNotifyContext(const void* obj) const = 0;
};

class IMediator {
 public:
  virtual ~IMediator() = default;
  virtual const std::string& MediatorName() const = 0;
  virtual const engine::Value& ViewComponent() const = 0;
  virtual void SetViewComponent(engine::Value viewComponent) = 0;
  virtual std::vector<std::string> ListNotificationInterests() = 0;
  virtual void HandleNotification(const NotificationPtr& notification) = 0;
  virtual void OnRegister() = 0;
  virtual void OnRemove() = 0;
};

class IProxy {
 public:
  virtual ~IProxy() = default;
  virtual const std::string& ProxyName() const = 0;
  virtual const engine::Value& Data() const = 0;
  virtual void SetData(engine::Value data) = 0;
  virtual void OnRegister() = 0;
  virtual void OnRemove() = 0;
};

class IController {
 public:
  virtual ~IController() = default;
  virtual void RegisterCommand(const std::string& notificationName, CommandType commandType) = 0;
  virtual void ExecuteCommand(const NotificationPtr& notification) = 0;
  virtual void RemoveCommand(const std::string& notificationName) = 0;
  virtual bool HasCommand(const std::string& notificationName) const = 0;
};

class IView {
 public:
  virtual ~IView() = default;
  virtual void RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) = 0;
  virtual void RemoveObserver(const std::string& notificationName, const void* notifyContext) = 0;
  virtual void NotifyObservers(const NotificationPtr& notification) = 0;
  virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
  // Empty when no mediator has the name.
  virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
  virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
  virtual bool HasMediator(const std::string& mediatorName) const = 0;
};

class IModel {
 public:
  virtual ~IModel() = default;
  virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
  virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
  virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
  virtual bool HasProxy(const std::string& proxyName) const = 0;
};

class IFacade : public INotifier {
 public:
  virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
  virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
  virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
  virtual bool HasProxy(const std::string& proxyName) const = 0;
  virtual void RegisterCommand(const std::string& notificationName, CommandType commandType) = 0;
  virtual void RemoveCommand(const std::string& notificationName) = 0;
  virtual bool HasCommand(const std::string& notificationName) const = 0;
  virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
  virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
  virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
  virtual bool HasMediator(const std::string& mediatorName) const = 0;
  virtual void NotifyObservers(const NotificationPtr& notification) = 0;
};

}  // namespace Mvc::Interfaces

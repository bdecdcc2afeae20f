#pragma once
// The one way in: proxies, commands and mediators are registered through the facade, and
// every send builds a new notification that the view delivers at once.
//
// The running game has exactly one facade, the ApplicationFacade with its command table,
// made by the first Instance(). A plain Facade has no commands; it is built directly, for
// tests of the framework alone, and when built before any other it serves as the one
// facade while it lives, so that mediators and commands made meanwhile send through it.
// Every facade works on the same single controller, model and view.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/mvc/Interfaces.h"

namespace Mvc::Patterns {

class Facade : public Interfaces::IFacade {
 public:
  // The one facade. The first use creates the ApplicationFacade, whoever calls first, so
  // the run never ends up without commands.
  static Interfaces::IFacade& Instance();

  Facade();
  ~Facade() override;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  void RegisterProxy(std::shared_ptr<Interfaces::IProxy> proxy) override;
  std::shared_ptr<Interfaces::IProxy> RetrieveProxy(const std::string& proxyName) const override;
  std::shared_ptr<Interfaces::IProxy> RemoveProxy(const std::string& proxyName) override;
  bool HasProxy(const std::string& proxyName) const override;
  void RegisterCommand(const std::string& notificationName, Interfaces::CommandType commandType) override;
  void RemoveCommand(const std::string& notificationName) override;
  bool HasCommand(const std::string& notificationName) const override;
  void RegisterMediator(std::shared_ptr<Interfaces::IMediator> mediator) override;
  std::shared_ptr<Interfaces::IMediator> RetrieveMediator(const std::string& mediatorName) const override;
  std::shared_ptr<Interfaces::IMediator> RemoveMediator(const std::string& mediatorName) override;
  bool HasMediator(const std::string& mediatorName) const override;
  void NotifyObservers(const Interfaces::NotificationPtr& notification) override;

  using Interfaces::INotifier::SendNotification;
  void SendNotification(const std::string& notificationName) override;
  void SendNotification(const std::string& notificationName, engine::Value body) override;
  void SendNotification(const std::string& notificationName, engine::Value body, std::string type) override;
  void SendNotification(const std::string& notificationName, engine::Value body, int number) override;
  void SendNotification(const std::string& notificationName, std::vector<engine::Value> bodys) override;

 protected:
  // Model, controller, view, in that order; each takes its core's single instance.
  virtual void InitializeFacade();
  virtual void InitializeController();
  virtual void InitializeModel();
  virtual void InitializeView();

  Interfaces::IController* m_controller = nullptr;
  Interfaces::IModel* m_model = nullptr;
  Interfaces::IView* m_view = nullptr;

 private:
  static Facade* m_instance;
  // Recursive: creating the ApplicationFacade under it constructs a Facade, which takes it again.
  static std::recursive_mutex m_staticSyncRoot;
};

}  // namespace Mvc::Patterns

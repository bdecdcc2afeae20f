/*
 * Forwards each call to one of three shared cores: proxies to the model, commands to the
 * controller, mediators and notifications to the view. It holds only pointers to them, set during
 * construction, so the forwarding calls need that setup to have run. The sends wrap their
 * arguments in a new notification and pass it to NotifyObservers. A static pointer under a lock
 * tracks which facade is the one in use.
 */
#include "core/mvc/Facade.h"

#include <utility>

#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/Controller.h"
#include "core/mvc/Model.h"
#include "core/mvc/Notification.h"
#include "core/mvc/View.h"

namespace Mvc::Patterns {

Facade* Facade::m_instance = nullptr;
std::recursive_mutex Facade::m_staticSyncRoot;

Interfaces::IFacade& Facade::Instance() {
  std::lock_guard lock(m_staticSyncRoot);
  // Never destroyed: mediators and commands send through it until the process ends.
  if (m_instance == nullptr) m_instance = new ApplicationFacade();
  return *m_instance;
}

// Virtual calls made from here reach only Facade's own versions, so a derived class must repeat in
// its own constructor any setup it overrides, as ApplicationFacade does for the controller.
Facade::Facade() {
  {
    std::lock_guard lock(m_staticSyncRoot);
    // The first facade built claims the slot before its setup starts, so an Instance() call made
    // during setup returns this object instead of creating another.
    if (m_instance == nullptr) m_instance = this;
  }
  InitializeFacade();
}

Facade::~Facade() {
  std::lock_guard lock(m_staticSyncRoot);
  // A facade that does not hold the slot leaves it alone. Once the holder is gone, the next
  // Instance() builds an ApplicationFacade.
  if (m_instance == this) m_instance = nullptr;
}

void Facade::InitializeFacade() {
  InitializeModel();
  // The controller's constructor fetches the view itself, so it does not depend on InitializeView
  // having run.
  InitializeController();
  InitializeView();
}

void Facade::InitializeController() {
  if (m_controller == nullptr) m_controller = &Core::Controller::Instance();
}

void Facade::InitializeModel() {
  if (m_model == nullptr) m_model = &Core::Model::Instance();
}

void Facade::InitializeView() {
  if (m_view == nullptr) m_view = &Core::View::Instance();
}

void Facade::RegisterProxy(std::shared_ptr<Interfaces::IProxy> proxy) { m_model->RegisterProxy(std::move(proxy)); }

std::shared_ptr<Interfaces::IProxy> Facade::RetrieveProxy(const std::string& proxyName) const {
  return m_model->RetrieveProxy(proxyName);
}

std::shared_ptr<Interfaces::IProxy> Facade::RemoveProxy(const std::string& proxyName) {
  return m_model->RemoveProxy(proxyName);
}

bool Facade::HasProxy(const std::string& proxyName) const { return m_model->HasProxy(proxyName); }

void Facade::RegisterCommand(const std::string& notificationName, Interfaces::CommandType commandType) {
  m_controller->RegisterCommand(notificationName, commandType);
}

void Facade::RemoveCommand(const std::string& notificationName) { m_controller->RemoveCommand(notificationName); }

bool Facade::HasCommand(const std::string& notificationName) const {
  return m_controller->HasCommand(notificationName);
}

void Facade::RegisterMediator(std::shared_ptr<Interfaces::IMediator> mediator) {
  m_view->RegisterMediator(std::move(mediator));
}

std::shared_ptr<Interfaces::IMediator> Facade::RetrieveMediator(const std::string& mediatorName) const {
  return m_view->RetrieveMediator(mediatorName);
}

std::shared_ptr<Interfaces::IMediator> Facade::RemoveMediator(const std::string& mediatorName) {
  return m_view->RemoveMediator(mediatorName);
}

bool Facade::HasMediator(const std::string& mediatorName) const { return m_view->HasMediator(mediatorName); }

void Facade::NotifyObservers(const Interfaces::NotificationPtr& notification) { m_view->NotifyObservers(notification); }

void Facade::SendNotification(const std::string& notificationName) {
  NotifyObservers(std::make_shared<Notification>(notificationName));
}

void Facade::SendNotification(const std::string& notificationName, engine::Value body) {
  NotifyObservers(std::make_shared<Notification>(notificationName, std::move(body)));
}

void Facade::SendNotification(const std::string& notificationName, engine::Value body, std::string type) {
  NotifyObservers(std::make_shared<Notification>(notificationName, std::move(body), std::move(type)));
}

void Facade::SendNotification(const std::string& notificationName, engine::Value body, int number) {
  NotifyObservers(std::make_shared<Notification>(notificationName, std::move(body), number));
}

void Facade::SendNotification(const std::string& notificationName, std::vector<engine::Value> bodys) {
  NotifyObservers(std::make_shared<Notification>(notificationName, std::move(bodys)));
}

}  // namespace Mvc::Patterns

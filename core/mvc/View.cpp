/*
 * Connects mediators to notification names and delivers to them. Registering a mediator asks for
 * its interests and puts one shared observer under each name; sending copies that name's list and
 * calls it in order; removing asks for the interests again to find the same entries. Both maps
 * share one lock, which is released before handlers and the OnRegister and OnRemove hooks are
 * called by this class.
 */
#include "core/mvc/View.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/mvc/Observer.h"
#include "engine/core/Debug.h"

namespace Mvc::Core {

namespace {

// Rethrows the exception being handled to find its type, so it may only be called from inside a
// catch block; elsewhere the bare throw would end the process.
std::string FailureText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

Interfaces::IView& View::Instance() {
  static View* instance = new View();
  return *instance;
}

View::View() { InitializeView(); }

void View::RegisterObserver(const std::string& notificationName, std::shared_ptr<Interfaces::IObserver> observer) {
  std::lock_guard lock(m_syncRoot);
  m_observerMap[notificationName].push_back(std::move(observer));
}

void View::RemoveObserver(const std::string& notificationName, const void* notifyContext) {
  std::lock_guard lock(m_syncRoot);
  auto list = m_observerMap.find(notificationName);
  if (list == m_observerMap.end()) return;
  auto& observers = list->second;
  auto found = std::find_if(observers.begin(), observers.end(),
                            [&](const auto& observer) { return observer->CompareNotifyContext(notifyContext); });
  // One entry goes per call, so a context registered twice under a name needs two calls.
  if (found != observers.end()) observers.erase(found);
  // Dropping the empty list keeps the map to names that have observers.
  if (observers.empty()) m_observerMap.erase(list);
}

void View::NotifyObservers(const Interfaces::NotificationPtr& notification) {
  std::vector<std::shared_ptr<Interfaces::IObserver>> observers;
  {
    std::lock_guard lock(m_syncRoot);
    auto list = m_observerMap.find(notification->Name());
    if (list == m_observerMap.end()) return;
    // The copy shares ownership, so handlers may add or remove observers without upsetting the
    // loop. An observer removed during the delivery is still called this time.
    observers = list->second;
  }
  try {
    for (const auto& observer : observers) observer->NotifyObserver(notification);
  } catch (...) {
    engine::Debug::LogError("Delivery of " + notification->Name() + " stopped, a handler failed: " + FailureText() +
                            "\n" + notification->ToString());
    throw;
  }
}

void View::RegisterMediator(std::shared_ptr<Interfaces::IMediator> mediator) {
  {
    std::lock_guard lock(m_syncRoot);
    // The name is claimed before the interests are read, so a nested registration under the same
    // name is turned away.
    if (!m_mediatorMap.try_emplace(mediator->MediatorName(), mediator).second) return;
    std::vector<std::string> interests = mediator->ListNotificationInterests();
    if (!interests.empty()) {
      // The context is the IMediator address, the same pointer type RemoveMediator compares with.
      // Another base of the same object could have a different address and would not match.
      Interfaces::IMediator* context = mediator.get();
      auto observer = std::make_shared<Patterns::Observer>(
          [mediator](const Interfaces::NotificationPtr& n) { mediator->HandleNotification(n); }, context);
      // RegisterObserver takes the lock again on this thread, which works only because it is
      // recursive.
      for (const std::string& name : interests) RegisterObserver(name, observer);
    }
  }
  mediator->OnRegister();
}

std::shared_ptr<Interfaces::IMediator> View::RetrieveMediator(const std::string& mediatorName) const {
  std::lock_guard lock(m_syncRoot);
  auto found = m_mediatorMap.find(mediatorName);
  return found == m_mediatorMap.end() ? nullptr : found->second;
}

std::shared_ptr<Interfaces::IMediator> View::RemoveMediator(const std::string& mediatorName) {
  std::shared_ptr<Interfaces::IMediator> mediator;
  {
    std::lock_guard lock(m_syncRoot);
    auto found = m_mediatorMap.find(mediatorName);
    if (found == m_mediatorMap.end()) return nullptr;
    mediator = found->second;
    Interfaces::IMediator* context = mediator.get();
    // The list must name the same interests as at registration. An observer left behind would keep
    // receiving and, through its captured pointer, keep the mediator alive.
    for (const std::string& name : mediator->ListNotificationInterests()) RemoveObserver(name, context);
    // Erased by name, not by iterator: reading the interests may have changed the map and made the
    // iterator invalid.
    m_mediatorMap.erase(mediatorName);
  }
  mediator->OnRemove();
  return mediator;
}

bool View::HasMediator(const std::string& mediatorName) const {
  std::lock_guard lock(m_syncRoot);
  return m_mediatorMap.contains(mediatorName);
}

}  // namespace Mvc::Core

/*
 * Stores proxies in a map guarded by one lock and calls their OnRegister and OnRemove hooks
 * outside it. A hook can therefore take its time or call back without holding up other threads.
 */
#include "core/mvc/Model.h"

#include <utility>

namespace Mvc::Core {

Interfaces::IModel& Model::Instance() {
  static Model* instance = new Model();
  return *instance;
}

Model::Model() { InitializeModel(); }

void Model::RegisterProxy(std::shared_ptr<Interfaces::IProxy> proxy) {
  {
    std::lock_guard lock(m_syncRoot);
    // The map is keyed by the name the proxy has now. A proxy replaced here gets no OnRemove; that
    // call belongs to RemoveProxy.
    m_proxyMap[proxy->ProxyName()] = proxy;
  }
  proxy->OnRegister();
}

std::shared_ptr<Interfaces::IProxy> Model::RetrieveProxy(const std::string& proxyName) const {
  std::lock_guard lock(m_syncRoot);
  auto found = m_proxyMap.find(proxyName);
  return found == m_proxyMap.end() ? nullptr : found->second;
}

std::shared_ptr<Interfaces::IProxy> Model::RemoveProxy(const std::string& proxyName) {
  std::shared_ptr<Interfaces::IProxy> proxy;
  {
    std::lock_guard lock(m_syncRoot);
    auto found = m_proxyMap.find(proxyName);
    if (found == m_proxyMap.end()) return nullptr;
    // Moved out before the erase, so the proxy outlives its entry and its hook can run unlocked.
    proxy = std::move(found->second);
    m_proxyMap.erase(found);
  }
  proxy->OnRemove();
  return proxy;
}

bool Model::HasProxy(const std::string& proxyName) const {
  std::lock_guard lock(m_syncRoot);
  return m_proxyMap.contains(proxyName);
}

}  // namespace Mvc::Core

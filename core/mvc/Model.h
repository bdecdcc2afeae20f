#pragma once
// Keeps the proxies by name. The game keeps its state in managers and registers no
// proxy; the facade's proxy operations forward here.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/mvc/Interfaces.h"

namespace Mvc::Core {

class Model : public Interfaces::IModel {
 public:
  // Created on first use and never destroyed, like the other cores.
  static Interfaces::IModel& Instance();

  // Replaces a proxy of the same name; OnRegister runs after the lock is released.
  void RegisterProxy(std::shared_ptr<Interfaces::IProxy> proxy) override;
  std::shared_ptr<Interfaces::IProxy> RetrieveProxy(const std::string& proxyName) const override;
  // The removed proxy, after its OnRemove; empty when none has the name.
  std::shared_ptr<Interfaces::IProxy> RemoveProxy(const std::string& proxyName) override;
  bool HasProxy(const std::string& proxyName) const override;

 protected:
  Model();
  virtual void InitializeModel() {}

  std::unordered_map<std::string, std::shared_ptr<Interfaces::IProxy>> m_proxyMap;
  // Recursive, as in every core: what runs under it may come back on the same thread.
  mutable std::recursive_mutex m_syncRoot;
};

}  // namespace Mvc::Core

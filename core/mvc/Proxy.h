#pragma once
// A named piece of data registered with the model. The game keeps its state in managers
// and uses none.

#include <string>
#include <utility>

#include "core/mvc/Interfaces.h"
#include "core/mvc/Notifier.h"
#include "engine/core/Value.h"

namespace Mvc::Patterns {

class Proxy : public Notifier, public Interfaces::IProxy {
 public:
  static constexpr const char* NAME = "Proxy";

  Proxy();
  explicit Proxy(std::string proxyName, engine::Value data = {});

  const std::string& ProxyName() const override { return m_proxyName; }
  const engine::Value& Data() const override { return m_data; }
  void SetData(engine::Value data) override { m_data = std::move(data); }
  void OnRegister() override {}
  void OnRemove() override {}

 protected:
  std::string m_proxyName;
  engine::Value m_data;
};

}  // namespace Mvc::Patterns

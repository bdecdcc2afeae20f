/*
 * Sets a proxy's name and data; without arguments the name is NAME.
 */
#include "core/mvc/Proxy.h"

#include <utility>

namespace Mvc::Patterns {

Proxy::Proxy() : m_proxyName(NAME) {}

Proxy::Proxy(std::string proxyName, engine::Value data) : m_proxyName(std::move(proxyName)), m_data(std::move(data)) {}

}  // namespace Mvc::Patterns

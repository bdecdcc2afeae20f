/*
 * Keeps a short list of named handlers, searched in order, with at most one entry for each method
 * name.
 */
#include "engine/platform/NativeMessageReceiver.h"

#include <algorithm>

namespace engine {

void NativeMessageReceiver::ReceiveNativeMessage(std::string method, Handler handler) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& entry) { return entry.first == method; });
  if (it != handlers_.end()) {
    // Replacing in place keeps names unique, which lets delivery stop at the first match.
    it->second = std::move(handler);
  } else {
    handlers_.emplace_back(std::move(method), std::move(handler));
  }
}

bool NativeMessageReceiver::ReceivesNativeMessage(std::string_view method) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& entry) { return entry.first == method; });
}

bool NativeMessageReceiver::DeliverNativeMessage(std::string_view method, const std::string& text) const {
  for (const auto& [name, handler] : handlers_) {
    if (name != method) continue;
    // An empty handler is skipped but still counts as delivered.
    if (handler) handler(text);
    return true;
  }
  return false;
}

}  // namespace engine

/*
 * Answers Java's calls on a proxy by searching the handlers its subclass registered, in order of
 * registration.
 */
#include "engine/platform/AndroidJavaProxy.h"

#include "engine/core/Debug.h"

namespace engine {

// Goes by name alone, so true does not promise that Invoke finds a handler for given arguments.
bool AndroidJavaProxy::Implements(std::string_view method) const {
  for (const Binding& binding : methods_) {
    if (binding.name == method) return true;
  }
  return false;
}

JavaValue AndroidJavaProxy::Invoke(std::string_view method, const JavaArgs& args) {
  for (const Binding& binding : methods_) {
    if (binding.name != method || binding.parameters.size() != args.size()) continue;
    bool fits = true;
    for (std::size_t i = 0; i < args.size() && fits; ++i) fits = JavaAccepts(binding.parameters[i], args[i].kind());
    // The first fitting handler wins, so an earlier one hides a later one that accepts the same
    // kinds.
    if (fits) return binding.run(args);
  }
  std::string key = std::string(method) + JavaSignature(args);
  // The key includes the argument signature, so each failing overload gets its own single log line
  // per proxy.
  if (reported_.insert(key).second) {
    Debug::LogError("Java: proxy " + javaInterface_ + " has no " + key + "; the call answers null");
  }
  return JavaValue();
}

}  // namespace engine

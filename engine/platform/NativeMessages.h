#pragma once
// Text messages from the native side to a named game object: (object name,
// method name, one text). Posting is thread-safe and never delivers inside the
// call: the message waits in the main-thread queue and is delivered at the
// start of a later frame to each NativeMessageReceiver component of the active
// object of that name (GameObject::Find) that receives the method. A message
// to an unknown object, or to an object with no receiver of the method, is
// logged and dropped.

#include <string>

namespace engine {

class NativeMessages {
 public:
  static void Post(std::string objectName, std::string method, std::string text);
};

}  // namespace engine

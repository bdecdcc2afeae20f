/*
 * Turns each registered native message into a stamped entry in one shared list, which the text and
 * name queries read back in arrival order.
 */
#pragma once
// A component that receives the named native messages and keeps each with the
// frame and the real time it arrived at.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeMessageReceiver.h"

namespace engine::testing {

struct ReceivedMessage {
  std::string method;
  std::string text;
  int frame;
  float realtime;
};

class NativeMessageRecorder : public Behaviour, public NativeMessageReceiver {
 public:
  void Receive(std::initializer_list<const char*> methods) {
    for (const char* method : methods) {
      // The handler keeps the bare pointer, not a copy of the name, so the characters must outlive
      // it, as string literals do.
      ReceiveNativeMessage(method, [this, method](const std::string& text) {
        received.push_back(ReceivedMessage{method, text, Time::frameCount, Time::realtimeSinceStartup});
        // Called after the entry is stored, so the callback finds it in the list too; its
        // reference holds only until the vector next reallocates or is cleared.
        if (onReceive) onReceive(received.back());
      });
    }
  }

  std::vector<std::string> Texts(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& m : received) {
      if (m.method == method) out.push_back(m.text);
    }
    return out;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& m : received) out.push_back(m.method);
    return out;
  }

  std::vector<ReceivedMessage> received;
  std::function<void(const ReceivedMessage&)> onReceive;
};

}  // namespace engine::testing

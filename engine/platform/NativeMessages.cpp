/*
 * Carries a message from any thread to the main thread: Post moves the three strings into a queued
 * callback, and Deliver looks up the object only when that callback runs.
 */
#include "engine/platform/NativeMessages.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NativeMessageReceiver.h"

namespace engine {
namespace {

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
  const std::string what = "Native message " + objectName + "." + method + " dropped: ";
  GameObject* target = GameObject::Find(objectName);
  if (target == nullptr) {
    Debug::LogWarning(what + "no active object named \"" + objectName + "\"");
    return;
  }
  bool delivered = false;
  // A handler may add or remove components: walk a copy of the receivers.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target->components()) {
    if (dynamic_cast<NativeMessageReceiver*>(component.get())) receivers.emplace_back(component.get());
  }
  for (const Ref<Component>& component : receivers) {
    // Cast again because an earlier handler may have changed the components; an entry that no
    // longer gives a receiver is skipped.
    auto* receiver = dynamic_cast<NativeMessageReceiver*>(component.get());
    if (receiver == nullptr) continue;
    try {
      // The call stands left of || so that every receiver runs, even after one has accepted.
      delivered = receiver->DeliverNativeMessage(method, text) || delivered;
    } catch (const std::exception& e) {
      // A handler that throws did receive the message, so the warning about no receiver must not
      // follow.
      delivered = true;
      Debug::LogError("Exception in native message " + objectName + "." + method + ": " + e.what());
    }
  }
  if (!delivered) Debug::LogWarning(what + "no receiver of " + method + " on \"" + objectName + "\"");
}

}  // namespace

void NativeMessages::Post(std::string objectName, std::string method, std::string text) {
  MainThreadQueue::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    Deliver(objectName, method, text);
  });
}

}  // namespace engine

#pragma once
// Delivery of one pointer event to the components of an object. A handler
// that throws is logged with its object's name and does not stop delivery.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StackList.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
 public:
  // Calls `method` on every active and enabled component of `go` implementing
  // Handler; true when there was one.
  template <class Handler>
  static bool Execute(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
                      const char* hookName);

  // The nearest object from `go` upwards with a component implementing Handler.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* go);

  // Execute on the nearest handler from `go` upwards; returns that object.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                      void (Handler::*method)(PointerEventData&), const char* hookName);

  template <class Handler>
  static bool CanHandle(const GameObject* go);

 private:
  static bool ShouldSendTo(const Component* c) { return c->IsEnabledSelf() && c->gameObject()->activeInHierarchy(); }
};

template <class Handler>
bool ExecuteEvents::CanHandle(const GameObject* go) {
  for (const auto& c : go->components()) {
    if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(c.get())) return true;
  }
  return false;
}

template <class Handler>
bool ExecuteEvents::Execute(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
                            const char* hookName) {
  if (!go) return false;
  bool handled = false;
  // A handler may add components to the object; walk a copy.
  StackList<Component*, 16> components;
  for (const auto& c : go->components()) components.push_back(c.get());
  for (Component* c : components) {
    auto* handler = dynamic_cast<Handler*>(c);
    if (!handler || !ShouldSendTo(c)) continue;
    handled = true;
    Engine::SafeHook(c, hookName, [&] { (handler->*method)(data); });
  }
  return handled;
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

template <class Handler>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                            void (Handler::*method)(PointerEventData&), const char* hookName) {
  GameObject* target = GetEventHandler<Handler>(go);
  if (target) Execute<Handler>(target, data, method, hookName);
  return target;
}

}  // namespace engine

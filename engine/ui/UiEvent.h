#pragma once
// A widget's event (a button's onClick, a slider's onValueChanged): several
// listeners, called in the order added. Adding or removing while it is being
// invoked is safe; a listener added then first runs on the next Invoke.

#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = typename Event<Args...>::Callback;

  // Returns a token for RemoveListener.
  int AddListener(Listener listener) { return event_.Add(std::move(listener)); }
  void RemoveListener(int token) { event_.Remove(token); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) const { event_.Invoke(args...); }
  bool empty() const { return event_.empty(); }

 private:
  Event<Args...> event_;
};

}  // namespace engine

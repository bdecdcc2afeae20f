#pragma once
// A list of callbacks. Adding or removing during Invoke is safe: a callback
// added during an Invoke is not called by it; one removed is not called again,
// and a callback may remove itself while it runs (it lives until it returns).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns a token for Remove.
  int Add(Callback callback) {
    slots_->push_back({++lastToken_, std::make_shared<Entry>(Entry{std::move(callback), false})});
    return lastToken_;
  }
  void Remove(int token) {
    auto& slots = *slots_;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      if (it->token == token) {
        it->entry->removed = true;
        slots.erase(it);
        return;
      }
    }
  }
  void Clear() {
    for (auto& slot : *slots_) slot.entry->removed = true;
    slots_->clear();
  }
  void Invoke(Args... args) const {
    auto snapshot = *slots_;  // callbacks may change the list; the snapshot keeps them alive
    for (auto& slot : snapshot) {
      if (!slot.entry->removed && slot.entry->callback) slot.entry->callback(args...);
    }
  }
  bool empty() const { return slots_->empty(); }

 private:
  struct Entry {
    Callback callback;
    bool removed;
  };
  struct Slot {
    int token;
    std::shared_ptr<Entry> entry;
  };
  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  int lastToken_ = 0;
};

}  // namespace engine

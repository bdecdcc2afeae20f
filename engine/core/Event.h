#pragma once
// A list of callbacks. Adding or removing during Invoke is safe: a callback
// added during an Invoke is not called by it; one removed is not called again,
// and a callback may remove itself while it runs (it lives until it returns).
// Invoke walks the list as it is; a change made while it runs copies the
// list first, so invoking allocates nothing.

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
    Writable().push_back({++lastToken_, std::make_shared<Entry>(Entry{std::move(callback), false})});
    return lastToken_;
  }
  void Remove(int token) {
    auto& slots = Writable();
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
    Writable().clear();
  }
  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<Slot>> walking = slots_;  // keeps the list and its callbacks alive
    for (const Slot& slot : *walking) {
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
  // The list to change: a copy when an Invoke is walking it.
  std::vector<Slot>& Writable() {
    if (slots_.use_count() > 1) slots_ = std::make_shared<std::vector<Slot>>(*slots_);
    return *slots_;
  }

  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  int lastToken_ = 0;
};

}  // namespace engine

#pragma once
// A short list kept on the stack: up to N entries without touching the heap,
// more spilling to it. For the copies a frame makes of lists that the hooks
// it runs may change (an object's children, its components), so a steady
// frame allocates nothing.

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class StackList {
 public:
  void push_back(const T& value) {
    if (size_ < N) {
      local_[size_] = value;
    } else {
      if (size_ == N) heap_.assign(local_.begin(), local_.end());
      heap_.push_back(value);
    }
    ++size_;
  }
  std::size_t size() const { return size_; }
  T* begin() { return size_ <= N ? local_.data() : heap_.data(); }
  T* end() { return begin() + size_; }

 private:
  std::array<T, N> local_{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
};

}  // namespace engine

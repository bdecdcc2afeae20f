#pragma once
// Counts the program's heap allocations, for the benchmarks that promise none
// in a steady frame. It replaces the global operator new, so include it in one
// source of a benchmark program only.
//
//   const long before = AllocationCounter::count;
//   tweens.Update();
//   allocations += AllocationCounter::count - before;

#include <atomic>
#include <cstdlib>
#include <new>

struct AllocationCounter {
  static inline std::atomic<long> count{0};
};

// g++ mistakes the free() of memory our own operator new took from malloc for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++AllocationCounter::count;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#pragma once
// Routines that run across frames, as C++20 coroutines:
//
//   Coroutine Blink(Ref<GameObject> go) {
//     co_await WaitForSeconds(0.5f);
//     if (go != nullptr) go->SetActive(false);
//   }
//   StartCoroutine(Blink(gameObject()));
//
// A Coroutine may also co_await another Coroutine, which runs nested.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct CoroutineTask;
class AsyncOperation;

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    CoroutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  // Awaiting a coroutine runs it inside the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() & noexcept { return {handle_}; }
  NestedAwaiter operator co_await() && noexcept { return {handle_}; }

 private:
  friend class CoroutineScheduler;
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started coroutine, for StopCoroutine. Empty when it did not start.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(int id) : id_(id) {}
  int id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  int id_ = 0;
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };

// The awaitables. Each records what the running coroutine waits for.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
  void await_suspend(Coroutine::Handle h) const;
};

// Seconds of scaled game time: stands still while the time scale is 0.
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Coroutine::Handle h) const;
  float seconds;
};

struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Coroutine::Handle h) const;
  float seconds;
};

struct EndOfFrame : WaitBase {
  void await_suspend(Coroutine::Handle h) const;
};

// Checked once per frame, after the updates.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
  std::function<bool()> predicate;
};

// Waits until an operation (scene load, fetch, request) is done.
WaitUntil WaitForOperation(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine

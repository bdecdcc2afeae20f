/*
 * Checks what an event does when its callbacks add, remove or clear callbacks while Invoke is
 * running. Each test records the calls in a list and compares it after two invokes.
 */
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Event, ACallbackMayRemoveItselfWhileItRunsAndKeepsItsStateUntilItReturns) {
  Event<> event;
  std::vector<std::string> calls;
  auto state = std::make_shared<std::string>("once");
  int token = 0;
  token = event.Add([&, state] {
    event.Remove(token);
    calls.push_back(*state);  // still alive after the removal
  });
  event.Add([&] { calls.push_back("always"); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
  // The lambda held the second reference. A count of 1 shows that the event let go of the removed
  // callback once it had returned.
  EXPECT_EQ(state.use_count(), 1);
}

TEST(Event, RemovedAndClearedCallbacksAreNotCalledLaterInTheSameInvoke) {
  Event<int> event;
  std::vector<int> calls;
  int second = 0;
  event.Add([&](int v) {
    calls.push_back(v);
    event.Remove(second);
  });
  second = event.Add([&](int v) { calls.push_back(v * 10); });
  event.Add([&](int v) {
    calls.push_back(v * 100);
    event.Clear();
  });
  event.Add([&](int v) { calls.push_back(-v); });
  event.Invoke(1);
  event.Invoke(2);
  // Invoke(1) records 1, skips the removed second callback, records 100 and skips the fourth after
  // Clear(). Invoke(2) finds nothing to call.
  EXPECT_EQ(calls, (std::vector<int>{1, 100}));
  EXPECT_TRUE(event.empty());
}

TEST(Event, ACallbackAddedWhileInvokingRunsFromTheNextInvoke) {
  Event<> event;
  std::vector<std::string> calls;
  bool added = false;
  event.Add([&] {
    calls.push_back("first");
    if (!added) {
      added = true;
      event.Add([&] { calls.push_back("added"); });
    }
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

}  // namespace
}  // namespace engine

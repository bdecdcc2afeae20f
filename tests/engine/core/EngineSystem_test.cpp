/*
 * Checks two pieces that per-engine systems rely on. EngineSystem keeps one state object for the
 * current engine, made by the first Get() and run by the frame; MemberList is a list that may
 * change while it is walked.
 */
#include "engine/core/EngineSystem.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

struct Counter {
  static constexpr SystemPhase kPhase = SystemPhase::Late;
  static constexpr int kPriority = 0;
  static constexpr const char* kName = "counter";
  int runs = 0;
  void Run() { ++runs; }
};

TEST(EngineSystem, StateLivesAsLongAsItsEngine) {
  std::optional<EngineFixture> first(std::in_place);
  // Find() reports the state without making it, so it is null until Get() has been called.
  EXPECT_EQ(EngineSystem<Counter>::Find(), nullptr);
  Counter& counter = EngineSystem<Counter>::Get();
  EXPECT_EQ(&EngineSystem<Counter>::Get(), &counter);
  first->Frames(3);
  EXPECT_EQ(counter.runs, 3);
  first.reset();
  EXPECT_EQ(EngineSystem<Counter>::Find(), nullptr);

  EngineFixture second;
  Counter& fresh = EngineSystem<Counter>::Get();
  second.Frame();
  EXPECT_EQ(fresh.runs, 1);
}

TEST(MemberList, RemovalDuringAWalkSkipsTheRemovedAndAdditionsWaitForTheNext) {
  int a = 1, b = 2, c = 3;
  MemberList<int> list;
  list.Add(&a);
  list.Add(&b);
  std::vector<int> seen;
  list.ForEach([&](int* member) {
    seen.push_back(*member);
    if (member == &a) {
      list.Remove(&b);
      list.Add(&c);
    }
  });
  // 2 was removed before the walk reached it, and 3 was added during the walk, so it first shows
  // up in the next one.
  EXPECT_EQ(seen, (std::vector<int>{1}));
  seen.clear();
  list.ForEach([&](int* member) { seen.push_back(*member); });
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace engine

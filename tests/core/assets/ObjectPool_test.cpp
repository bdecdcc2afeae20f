/*
 * Exercises the last-in, first-out reuse of pooled objects, first on a pool with its own
 * callbacks, then on the shared ListPool and HashSetPool. The shared pools are reached through
 * static calls, so those tests compare with a count or pointer they took themselves, not with an
 * empty pool.
 */
#include "core/assets/ObjectPool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Game::ABSystem {
namespace {

TEST(ObjectPool, GetReturnsTheLastReleasedFirstAndMakesWhatItLacks) {
  int gets = 0;
  ObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++gets; }, [](std::vector<int>& v) { v.clear(); });
  auto* a = pool.Get();
  auto* b = pool.Get();
  auto* c = pool.Get();
  EXPECT_EQ(pool.countAll, 3);
  a->push_back(1);
  pool.Release(a);
  pool.Release(b);
  pool.Release(c);
  EXPECT_EQ(pool.countInactive(), 3);
  EXPECT_EQ(pool.countActive(), 0);
  // Released as a, b, c, so they come back as c, b, a.
  EXPECT_EQ(pool.Get(), c);
  EXPECT_EQ(pool.Get(), b);
  auto* again = pool.Get();
  EXPECT_EQ(again, a);
  // The 1 pushed earlier is gone, because the second callback cleared the list.
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(pool.countAll, 3);
  // The get callback runs for new and reused lists alike: 3 made plus 3 reused is 6.
  EXPECT_EQ(gets, 6);
}

TEST(ObjectPool, ReleasingTheTopElementAgainIsLoggedAndChangesNothing) {
  engine::MemoryLogSink log;
  engine::Debug::SetConsoleLevel(engine::LogLevel::None);
  auto* list = ListPool<std::string>::Get();
  // Counted while the list is out, so the first release adds one and the repeated one must add
  // none.
  int inactive = ListPool<std::string>::Pool().countInactive();
  ListPool<std::string>::Release(list);
  ListPool<std::string>::Release(list);
  EXPECT_TRUE(log.Contains("Internal error. Trying to destroy object that is already released to pool.",
                           engine::LogLevel::Error));
  EXPECT_EQ(ListPool<std::string>::Pool().countInactive(), inactive + 1);
}

TEST(ObjectPool, PooledCollectionsComeBackEmpty) {
  auto* set = HashSetPool<int>::Get();
  set->insert(4);
  HashSetPool<int>::Release(set);
  auto* again = HashSetPool<int>::Get();
  EXPECT_EQ(again, set);
  EXPECT_TRUE(again->empty());
  HashSetPool<int>::Release(again);
}

// The key list of an unloading pass holds every loaded bundle's name; handed on
// to a bundle record, its storage would stay for that bundle's whole life.
TEST(ObjectPool, APooledListThatGrewLargeGivesItsStorageBack) {
  using Strings = ListPool<std::string>;
  auto* list = Strings::Get();
  list->assign(300, "bundle");
  Strings::Release(list);
  auto* again = Strings::Get();
  EXPECT_EQ(again, list);
  // The object itself is reused; just its oversized storage was dropped.
  EXPECT_LE(again->capacity(), Strings::kKeptCapacity);

  again->assign(10, "bundle");
  const std::size_t small = again->capacity();
  Strings::Release(again);
  EXPECT_EQ(Strings::Get(), again);
  EXPECT_EQ(again->capacity(), small);  // a small list keeps its storage for the next user
  Strings::Release(again);
}

}  // namespace
}  // namespace Game::ABSystem

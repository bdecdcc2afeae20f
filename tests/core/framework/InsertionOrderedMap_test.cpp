/*
 * Checks that a map keeps the order in which keys were first added: Set on a present key changes
 * its value but not its place, and TryAdd leaves a present key alone.
 */
#include "core/framework/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Copies in iteration order, so one comparison covers order and values.
Entries Of(const InsertionOrderedMap<int>& map) { return Entries(map.begin(), map.end()); }

TEST(InsertionOrderedMap, SetReplacesInPlaceAndAppendsNewKeys) {
  InsertionOrderedMap<int> map;
  map.Set("b", 1);
  map.Set("a", 2);
  map.Set("b", 3);
  EXPECT_EQ(Of(map), (Entries{{"b", 3}, {"a", 2}}));
}

TEST(InsertionOrderedMap, TryAddKeepsThePresentValue) {
  InsertionOrderedMap<int> map;
  EXPECT_TRUE(map.TryAdd("a", 1));
  EXPECT_FALSE(map.TryAdd("a", 2));
  EXPECT_EQ(*map.Find("a"), 1);
  EXPECT_EQ(map.Find("b"), nullptr);
}

}  // namespace

/*
 * Fills a StackList<int, 4> with zero, three, four and nine entries, so that empty, partly full,
 * exactly full and overflowing lists must all keep their size and push order.
 */
#include "engine/core/StackList.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(StackList, KeepsTheOrderOnTheStackAndPastItsRoom) {
  for (int count : {0, 3, 4, 9}) {
    StackList<int, 4> list;
    for (int i = 0; i < count; ++i) list.push_back(i * 10);
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count));
    std::vector<int> seen(list.begin(), list.end());
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) expected.push_back(i * 10);
    EXPECT_EQ(seen, expected) << count << " entries";
  }
}

}  // namespace
}  // namespace engine

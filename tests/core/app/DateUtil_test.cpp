/*
 * Checks that two times share a day only if year, month and day all match, whatever the clock time
 * and the argument order.
 */
#include "core/app/DateUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(DateUtil, SameDayIsYearMonthAndDay) {
  struct Case {
    DateTime a, b;
    bool same;
  };
  DateUtil& util = DateUtil::Instance();
  // One second across midnight separates two days.
  for (const Case& c : {Case{DateTime(2024, 3, 10, 23, 59, 59), DateTime(2024, 3, 11), false},
                        Case{DateTime(2024, 3, 10, 0, 0, 1), DateTime(2024, 3, 10, 23, 59, 59, 999), true},
                        Case{DateTime(2023, 3, 10, 12), DateTime(2024, 3, 10, 12), false},
                        Case{DateTime(2024, 2, 10, 12), DateTime(2024, 3, 10, 12), false}}) {
    EXPECT_EQ(util.IsSameDay(c.a, c.b), c.same);
    EXPECT_EQ(util.IsSameDay(c.b, c.a), c.same);
  }
}

}  // namespace

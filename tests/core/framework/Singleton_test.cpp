/*
 * Checks that the singleton is built on first use, once, and that befriending the base lets it
 * reach a private constructor.
 */
#include "core/framework/Singleton.h"

#include <gtest/gtest.h>

namespace {

class Hidden : public Singleton<Hidden> {
 public:
  int made = 0;

 private:
  friend class Singleton<Hidden>;
  Hidden() { ++constructions; }

 public:
  static inline int constructions = 0;
};

TEST(Singleton, PrivateConstructorStillYieldsOneInstanceMadeOnFirstUse) {
  // Holds as long as nothing in the process has called Instance before, because the count is
  // static.
  EXPECT_EQ(Hidden::constructions, 0);
  Hidden& first = Hidden::Instance();
  first.made = 7;
  EXPECT_EQ(&Hidden::Instance(), &first);
  EXPECT_EQ(Hidden::Instance().made, 7);
  EXPECT_EQ(Hidden::constructions, 1);
}

}  // namespace

#include "core/framework/TextFormat.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  const char* pattern;
  bool wellFormed;    // for the two arguments "a" and "b"
  const char* filled;
};

class Patterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Patterns, FillEveryHoleOrGiveThePlainTextBack) {
  EXPECT_EQ(IsFormatPattern(GetParam().pattern, 2), GetParam().wellFormed);
  EXPECT_EQ(FormatText(GetParam().pattern, {"a", "b"}), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Patterns,
    ::testing::Values(FormatCase{"Level {0}", true, "Level a"}, FormatCase{"{1} of {0}, {1}", true, "b of a, b"},
                      FormatCase{"no holes", true, "no holes"}, FormatCase{"{{0}} is {0}", true, "{0} is a"},
                      FormatCase{"Level {2}", false, "Level {2}"}, FormatCase{"Level {0", false, "Level {0"},
                      FormatCase{"Level 0}", false, "Level 0}"}, FormatCase{"{x}", false, "{x}"},
                      FormatCase{"{}", false, "{}"}, FormatCase{"{-1}", false, "{-1}"},
                      FormatCase{"{99999999999}", false, "{99999999999}"}));

TEST(TextFormat, FillFirstFillsOnlyTheFirstHoleZero) {
  EXPECT_EQ(FillFirst("Assets.Project.Prefabs.{0}.prefab", "Enemy1"), "Assets.Project.Prefabs.Enemy1.prefab");
  EXPECT_EQ(FillFirst("plain", "x"), "plain");
}

}  // namespace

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

TEST(TextFormat, EveryNumberedPlaceTakesItsValueAndTheRestStaysAsWritten) {
  struct Case {
    const char* format;
    std::initializer_list<std::string_view> values;
    const char* text;
  } cases[] = {
      {"Pass {0} first", {"Level 11"}, "Pass Level 11 first"},
      {"Collect {0}/{1}", {"3", "5"}, "Collect 3/5"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"x"}, "xx"},
      {"no places", {"x"}, "no places"},
      {"Day {1}", {"7"}, "Day {1}"},    // a place past the values
      {"odd {x} {", {"7"}, "odd {x} {"},  // not a place, and an unclosed brace
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::Fill(c.format, c.values), c.text) << c.format;
}

}  // namespace

/*
 * Checks how numbered places in a text are replaced by values, and what comes back when they
 * cannot be. The plain cases look at the filled text alone, while the table also asks whether the
 * format is a valid pattern for two values. A refused pattern comes back whole, not partly filled.
 */
#include "core/framework/TextFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormat, EveryNumberedPlaceTakesItsValueAndTheRestStaysAsWritten) {
  struct Case {
    const char* format;
    // An initializer_list does not own its elements; initialising the array in place ties them to
    // the life of cases.
    std::initializer_list<std::string_view> values;
    const char* text;
  } cases[] = {
      {"Pass {0} first", {"Level 11"}, "Pass Level 11 first"},
      {"Collect {0}/{1}", {"3", "5"}, "Collect 3/5"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"x"}, "xx"},
      {"no places", {"x"}, "no places"},
      {"Day {1}", {"7"}, "Day {1}"},      // a place past the values
      {"odd {x} {", {"7"}, "odd {x} {"},  // not a place, and an unclosed brace
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::Fill(c.format, c.values), c.text) << c.format;
}

struct PatternCase {
  const char* format;
  bool pattern;      // for the two values "a" and "b"
  const char* text;  // filled with them
};

class Patterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, FillEveryPlaceOrGiveTheWholeTextBack) {
  // With two values the valid places are 0 and 1, so "Day {0} of {2}" is no pattern and even its
  // {0} stays unfilled.
  EXPECT_EQ(TextFormat::IsPattern(GetParam().format, 2), GetParam().pattern);
  EXPECT_EQ(TextFormat::Fill(GetParam().format, {"a", "b"}), GetParam().text);
}

// Doubled braces stand for literal ones, so "{{0}} is {0}" gives "{0} is a". The long number does
// not fit a 32-bit index and must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Texts, Patterns,
    ::testing::Values(PatternCase{"Level {0}", true, "Level a"}, PatternCase{"{1} of {0}, {1}", true, "b of a, b"},
                      PatternCase{"{{0}} is {0}", true, "{0} is a"}, PatternCase{"Day {0} of {2}", false, "Day {0} of {2}"},
                      PatternCase{"Level {0", false, "Level {0"}, PatternCase{"Level 0}", false, "Level 0}"},
                      PatternCase{"{}", false, "{}"}, PatternCase{"{-1}", false, "{-1}"},
                      PatternCase{"{99999999999}", false, "{99999999999}"}));

TEST(TextFormat, FillFirstFillsOnlyTheFirstPlaceZero) {
  EXPECT_EQ(FillFirst("Assets.Project.Prefabs.{0}.prefab", "Enemy1"), "Assets.Project.Prefabs.Enemy1.prefab");
  // A text without the place comes back unchanged.
  EXPECT_EQ(FillFirst("plain", "x"), "plain");
}

}  // namespace

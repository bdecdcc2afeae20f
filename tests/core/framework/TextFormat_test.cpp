#include "core/framework/TextFormat.h"

#include <gtest/gtest.h>

namespace {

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
      {"Day {1}", {"7"}, "Day {1}"},      // a place past the values
      {"odd {x} {", {"7"}, "odd {x} {"},  // not a place, and an unclosed brace
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::Fill(c.format, c.values), c.text) << c.format;
}

}  // namespace

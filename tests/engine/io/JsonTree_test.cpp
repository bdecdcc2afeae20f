/*
 * Pins down how parsed JSON is read, converted, changed and written back. Typed reads return an
 * empty optional when a value does not convert, and lookups that find nothing give a null tree, so
 * calls can be chained without checks. The last test shows that trees behave as values.
 */
#include "engine/io/JsonTree.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// An empty optional means that the read must refuse the value.
struct NumberCase {
  const char* json;
  std::optional<double> number;
  std::optional<int> integer;
  std::optional<bool> boolean;
};

TEST(JsonTree, NumberReadsAcceptNumbersNumericTextsAndBooleans) {
  // The three reads are judged separately: 2.5 is a number and true but no int, 3000000000 is too
  // large for int, and the text "TRUE" is a boolean without being a number. Numeric texts must
  // match whole, so a leading space or a trailing letter refuses them.
  const NumberCase cases[] = {
      {"3", 3, 3, true},
      {"3.0", 3, 3, true},
      {"2.5", 2.5, std::nullopt, true},
      {"0", 0, 0, false},
      {"\"7\"", 7, 7, true},
      {"\"-1.5\"", -1.5, std::nullopt, true},
      {"\" 7\"", std::nullopt, std::nullopt, std::nullopt},
      {"\"7a\"", std::nullopt, std::nullopt, std::nullopt},
      {"\"\"", std::nullopt, std::nullopt, std::nullopt},
      {"true", 1, 1, true},
      {"false", 0, 0, false},
      {"\"TRUE\"", std::nullopt, std::nullopt, true},
      {"null", std::nullopt, std::nullopt, std::nullopt},
      {"[1]", std::nullopt, std::nullopt, std::nullopt},
      {"3000000000", 3e9, std::nullopt, true},
      {"-2147483648", -2147483648.0, -2147483647 - 1, true},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.json);
    std::optional<JsonTree> tree = JsonTree::Parse(c.json);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Number(), c.number);
    EXPECT_EQ(tree->Int(), c.integer);
    EXPECT_EQ(tree->Bool(), c.boolean);
  }
}

TEST(JsonTree, StringReadsOnlyTextsWhileTextShowsAnything) {
  auto tree = JsonTree::Parse(R"({"s":"0","n":0,"b":true,"o":{"a":1},"z":null})");
  ASSERT_TRUE(tree && tree->IsObject());
  EXPECT_EQ((*tree)["s"].String(), "0");
  EXPECT_EQ((*tree)["n"].String(), std::nullopt);
  EXPECT_EQ((*tree)["n"].Text(), "0");
  EXPECT_EQ((*tree)["b"].Text(), "true");
  EXPECT_EQ((*tree)["o"].Text(), R"({"a":1})");
  EXPECT_EQ((*tree)["z"].Text(), "");
  EXPECT_TRUE((*tree)["missing"].IsNull());
  EXPECT_FALSE(tree->Contains("missing"));
  // A member holding null is still present, although reading it looks the same as reading a
  // missing one.
  EXPECT_TRUE(tree->Contains("z"));
  // Indexing into a text gives null as well, not an error.
  EXPECT_TRUE((*tree)["s"]["deeper"].IsNull());
  // Keys keep the order of the source text, not alphabetical order.
  EXPECT_EQ(tree->Keys(), (std::vector<std::string>{"s", "n", "b", "o", "z"}));
}

TEST(JsonTree, BrokenTextIsNoTreeAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(JsonTree::Parse("{\"a\":", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(JsonTree::Parse(""));
}

TEST(JsonTree, ChangesToACopyOrAMemberLeaveTheOriginalAlone) {
  auto original = JsonTree::Parse(R"({"token":"t","user":{"id":1}})");
  ASSERT_TRUE(original);
  JsonTree copy = *original;
  copy.Erase("token");
  // The member comes out as a tree of its own, so setting its id to 2 must leave 1 in the
  // original.
  JsonTree user = (*original)["user"];
  user.Set("id", 2);
  EXPECT_EQ(copy.Dump(), R"({"user":{"id":1}})");
  EXPECT_EQ(original->Dump(), R"({"token":"t","user":{"id":1}})");
  EXPECT_EQ(user.Dump(), R"({"id":2})");

  JsonTree built;
  built.Set("b", true);
  built.Set("a", "x");
  JsonTree list;
  list.Push(1);
  list.Push(2.5);
  built.Set("list", list);
  EXPECT_EQ(built.Dump(), R"({"b":true,"a":"x","list":[1,2.5]})");
  EXPECT_EQ(built["list"].size(), 2u);
  EXPECT_EQ(built["list"].At(1).Number(), 2.5);
  // An index past the end reads as null, like a missing key.
  EXPECT_TRUE(built["list"].At(5).IsNull());
}

}  // namespace
}  // namespace engine

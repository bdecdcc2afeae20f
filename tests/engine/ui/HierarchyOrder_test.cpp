/*
 * Checks the comparison that puts transforms in draw order, depth first through the hierarchy and
 * across separate roots. A small named tree is built, then chosen pairs are compared both ways
 * round.
 */
#include "engine/ui/HierarchyOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// root1 { a { a1, a2 { a21 } }, b }, root2 { c }
TEST(HierarchyOrder, ParentsComeBeforeChildrenAndSiblingsInTheirOrder) {
  testing::EngineFixture e;
  std::map<std::string, Transform*> t;
  auto add = [&](const std::string& name, const std::string& parent) {
    // The parent is looked up by name, so it must have been added earlier. The order of the add
    // calls also sets the sibling order.
    t[name] = GameObject::Create(name, parent.empty() ? nullptr : t[parent])->transform();
  };
  add("root1", "");
  add("a", "root1");
  add("a1", "a");
  add("a2", "a");
  add("a21", "a2");
  add("b", "root1");
  add("root2", "");
  add("c", "root2");
  // In draw order: each pair's first comes before its second.
  const char* before[][2] = {{"root1", "a"}, {"a", "a21"}, {"a1", "a2"},   {"a1", "a21"},
                             {"a21", "b"},   {"a2", "b"},  {"root1", "c"}, {"a21", "root2"}};
  for (auto& [first, second] : before) {
    // Both directions are checked, since a sort needs the sign to flip when the arguments swap.
    EXPECT_LT(HierarchyOrder::Compare(t[first], t[second]), 0) << first << " before " << second;
    EXPECT_GT(HierarchyOrder::Compare(t[second], t[first]), 0) << second << " after " << first;
  }
  EXPECT_EQ(HierarchyOrder::Compare(t["a2"], t["a2"]), 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks that UnsetReferenceFields names the reference fields of a behaviour that point to
 * nothing. Widgets reflects a mix of plain and reference fields; the fixture loads it from a small
 * JSON template with children A and B, then hands its Reflect to the function under test.
 */
#include "engine/core/Fields.h"

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

class Widgets : public Behaviour {
 public:
  int count = 0;
  Ref<GameObject> panel;
  Ref<Transform> anchor;
  std::vector<Ref<GameObject>> stars;
  std::vector<int> ids;

  void Reflect(Fields& f) override {
    f("count", count);
    f("panel", panel);
    f("anchor", anchor);
    f("stars", stars);
    f("ids", ids);
  }
};

class UnsetReferenceFieldsTest : public ::testing::Test {
 protected:
  // The template names its component by string, so the type has to be registered under that name
  // before Load runs.
  UnsetReferenceFieldsTest() { ComponentRegistry::Register<Widgets>("Widgets"); }

  // `fields` is pasted in as the JSON object of field values, so it must be a complete object with
  // its braces.
  Widgets* Load(const std::string& fields) {
    tpl_ = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "R",
      "components": [{"type": "Widgets", "fields": )" +
                               fields + R"(}],
      "children": [{"name": "A"}, {"name": "B"}]}})",
                           "Widgets.prefab");
    return Object::Instantiate(tpl_->root())->GetComponent<Widgets>();
  }
  static std::vector<std::string> Unset(Widgets* w) {
    return UnsetReferenceFields([w](Fields& f) { w->Reflect(f); });
  }

  EngineFixture e;
  std::shared_ptr<Template> tpl_;
};

TEST_F(UnsetReferenceFieldsTest, NamesTheReferencesATemplateLeftEmptyInOrder) {
  struct Case {
    const char* fields;
    std::vector<std::string> unset;
  };
  for (const Case& c : {
           // "Gone" matches no child, so that reference stays empty. One empty entry is enough to
           // report a list, under the list's own name.
           Case{R"({"panel": "A", "anchor": "B", "stars": ["A", "B"]})", {}},
           Case{R"({"anchor": "B", "stars": ["A"]})", {"panel"}},
           Case{R"({"panel": "A", "anchor": "Gone", "stars": ["A", "Gone"]})", {"anchor", "stars"}},
           Case{R"({"count": 3})", {"panel", "anchor"}},  // an empty list names nothing wrong
       }) {
    EXPECT_EQ(Unset(Load(c.fields)), c.unset) << c.fields;
  }
}

TEST_F(UnsetReferenceFieldsTest, AReferenceWhoseTargetWasDestroyedCountsAsUnset) {
  Widgets* w = Load(R"({"panel": "A", "anchor": "B", "stars": []})");
  Object::Destroy(w->panel.get());
  // Destruction waits for the end of the frame, so the reference empties here and not at the
  // Destroy call.
  e.Frame();
  EXPECT_EQ(Unset(w), std::vector<std::string>{"panel"});
}

}  // namespace
}  // namespace engine

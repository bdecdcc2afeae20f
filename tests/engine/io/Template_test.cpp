/*
 * Checks that a JSON template becomes a tree of game objects and that Instantiate makes working
 * copies of it. EveryKind and kTemplate belong together: the component names its fields in
 * Reflect, the JSON gives them values, and the tests read those values back from a copy. The
 * fixture registers the component under the name the JSON uses and supplies the resolver that
 * turns asset names into assets. Problems inside a template are logged and passed over, while a
 * text that is no template gives null.
 */
#include "engine/io/Template.h"

#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// The values have a gap, so the 2 in the JSON must be taken as the enum's value; as a position in
// the list it would fit nothing.
enum class Kind { None = 0, Sniper = 2 };

// A list element with its own Reflect, holding a reference, so the tests also cover references
// nested inside a vector of structs.
struct Point {
  Vector3 at;
  Ref<Transform> marker;
  void Reflect(Fields& f) {
    f("at", at);
    f("marker", marker);
  }
};

class Sprite : public Asset {
 public:
  using Asset::Asset;
};

// One field of every kind the game's components use.
class EveryKind : public Behaviour {
 public:
  // A new field kind needs four entries: the member here, its line in Reflect, a value in
  // kTemplate and a check in EveryFieldKindLoads.
  int count = 0;
  float speed = 0;
  double gold = 0;
  bool flag = false;
  std::string label;
  Kind kind = Kind::None;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion turn;
  Color tint;
  Rect area;
  std::vector<int> ids;
  std::vector<std::string> names;
  std::vector<Point> points;
  Ref<GameObject> other;
  Ref<EveryKind> sibling;
  std::vector<Ref<Transform>> targets;
  std::shared_ptr<Sprite> icon;
  // Left out of Reflect, so no template can set it; it counts the Awake calls this one object
  // received.
  int awakeCount = 0;

  void Awake() override { ++awakeCount; }
  // The names given here are the keys of "fields" in the JSON. A key without a line here is logged
  // as an unknown field, as 'bogus' is further down.
  void Reflect(Fields& f) override {
    f("count", count);
    f("speed", speed);
    f("gold", gold);
    f("flag", flag);
    f("label", label);
    f("kind", kind);
    f("v2", v2);
    f("v3", v3);
    f("v4", v4);
    f("turn", turn);
    f("tint", tint);
    f("area", area);
    f("ids", ids);
    f("names", names);
    f("points", points);
    f("other", other);
    f("sibling", sibling);
    f("targets", targets);
    f("icon", icon);
  }
};

// References are written as paths from the root: "Child/Leaf" is a grandchild and "" the root
// itself. The same path serves each reference type, so "Child" gives a GameObject for "other" and
// that object's EveryKind for "sibling". "localRotation" holds three angles in degrees, "turn" the
// four parts of a quaternion. The 3.0 given to an int field checks that a whole number written
// with a decimal point is accepted.
const char* kTemplate = R"({
  "format": "sandbag-template", "version": 1,
  "root": {
    "name": "Root", "layer": 7, "tag": "Enemy",
    "transform": {"fields": {"localPosition": [1, 2, 3], "localRotation": [0, 90, 0], "localScale": [2, 2, 2]}},
    "components": [{"type": "EveryKind", "fields": {
      "count": 3.0, "speed": 2.5, "gold": 1234.5, "flag": true, "label": "héllo \"x\"", "kind": 2,
      "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "turn": [0, 0, 0.70710678, 0.70710678],
      "tint": "#FF000080", "area": [0, 0, 10, 20], "ids": [4, 5, 6], "names": ["a", "b"],
      "points": [{"at": [9, 9, 9], "marker": "Child/Leaf"}],
      "other": "Child", "sibling": "Child", "targets": ["", "Child/Leaf"], "icon": "star"}}],
    "children": [
      {"name": "Child", "active": false,
       "components": [{"type": "EveryKind", "fields": {"count": 1}}],
       "children": [{"name": "Leaf"}]}
    ]
  }
})";

class TemplateTest : public ::testing::Test {
 protected:
  // Must come before any Parse, which looks up the component type by this name and skips types it
  // does not find.
  TemplateTest() { ComponentRegistry::Register<EveryKind>("EveryKind"); }
  // Knows a single asset; any other name gives null.
  AssetResolver assets = [](std::string_view name) -> std::shared_ptr<Asset> {
    return name == "star" ? std::make_shared<Sprite>("star") : nullptr;
  };
  EngineFixture e;
};

TEST_F(TemplateTest, EveryFieldKindLoads) {
  auto tpl = Template::Parse(kTemplate, "Enemy.prefab", assets);
  ASSERT_NE(tpl, nullptr);
  GameObject* copy = Object::Instantiate(tpl->root());
  auto* c = copy->GetComponent<EveryKind>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(copy->name(), "Root");
  EXPECT_EQ(copy->layer(), 7);
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  // The angle goes in as degrees and is read back from a rotation, so it is compared with a
  // tolerance.
  EXPECT_NEAR(copy->transform()->localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(c->count, 3);
  EXPECT_FLOAT_EQ(c->speed, 2.5f);
  EXPECT_DOUBLE_EQ(c->gold, 1234.5);
  EXPECT_TRUE(c->flag);
  EXPECT_EQ(c->label, "héllo \"x\"");
  EXPECT_EQ(c->kind, Kind::Sniper);
  EXPECT_EQ(c->v2, Vector2(1, 2));
  EXPECT_EQ(c->v3, Vector3(1, 2, 3));
  EXPECT_EQ(c->v4, Vector4(1, 2, 3, 4));
  // The quaternion (0, 0, 0.7071, 0.7071) holds the sine and cosine of half the angle: 45 degrees,
  // so a turn of 90 about z.
  EXPECT_NEAR(c->turn.eulerAngles().z, 90, 1e-3);
  // The last two digits of "#FF000080" are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(c->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(c->area, Rect(0, 0, 10, 20));
  EXPECT_EQ(c->ids, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(c->names, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(c->points.size(), 1u);
  EXPECT_EQ(c->points[0].at, Vector3(9, 9, 9));
  ASSERT_NE(c->icon, nullptr);
  EXPECT_EQ(c->icon->name(), "star");
  // No warning means that each key was known and each reference found.
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 0);
}

TEST_F(TemplateTest, ReferencesPointIntoTheCopyNotTheTemplate) {
  auto tpl = Template::Parse(kTemplate, "Enemy.prefab", assets);
  GameObject* a = Object::Instantiate(tpl->root());
  // A second copy, to show that the two do not share their targets.
  GameObject* b = Object::Instantiate(tpl->root());
  auto* ca = a->GetComponent<EveryKind>();
  Transform* child = a->transform()->Find("Child");
  Transform* leaf = a->transform()->Find("Child/Leaf");
  EXPECT_EQ(ca->other.get(), child->gameObject());
  EXPECT_EQ(ca->sibling.get(), child->gameObject()->GetComponent<EveryKind>());
  ASSERT_EQ(ca->targets.size(), 2u);
  // The empty path leads to the root of the copy.
  EXPECT_EQ(ca->targets[0].get(), a->transform());
  EXPECT_EQ(ca->targets[1].get(), leaf);
  EXPECT_EQ(ca->points[0].marker.get(), leaf);
  EXPECT_NE(b->GetComponent<EveryKind>()->other.get(), child->gameObject());
  // The template's own Child is a different object from the one the copy refers to.
  EXPECT_FALSE(tpl->root()->transform()->Find("Child")->gameObject() == ca->other.get());
}

TEST_F(TemplateTest, ActiveFlagsAndHooksFollowTheTemplate) {
  auto tpl = Template::Parse(kTemplate, "Enemy.prefab", assets);
  EXPECT_EQ(tpl->root()->GetComponent<EveryKind>()->awakeCount, 0);  // templates get no hooks
  GameObject* copy = Object::Instantiate(tpl->root());
  GameObject* child = copy->transform()->Find("Child")->gameObject();
  // Instantiate has already run Awake when it returns, but just for objects that are active.
  EXPECT_EQ(copy->GetComponent<EveryKind>()->awakeCount, 1);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(child->GetComponent<EveryKind>()->awakeCount, 0);
  // Child was copied inactive, so its Awake waited for this first activation.
  child->SetActive(true);
  EXPECT_EQ(child->GetComponent<EveryKind>()->awakeCount, 1);
}

TEST_F(TemplateTest, UnknownNamesAreLoggedAndTheRestLoads) {
  // The unknown component stands before the known one, and the bad keys sit beside a good "count",
  // so the test shows that loading goes on after each problem.
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "R",
    "components": [{"type": "Nope"}, {"type": "EveryKind", "fields": {"count": 5, "bogus": 1, "other": "Missing"}}],
    "children": [{"name": "C", "colour": 1}]}})",
                             "Broken.prefab", assets);
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(e.log.Contains("Template Broken.prefab: R: unknown component type 'Nope'"));
  EXPECT_TRUE(e.log.Contains("Template Broken.prefab: R EveryKind: unknown field 'bogus'"));
  EXPECT_TRUE(e.log.Contains("reference 'Missing' not found"));
  // Messages name the object by its path from the root, here child C of R.
  EXPECT_TRUE(e.log.Contains("R/C: unknown key 'colour'"));
  EXPECT_EQ(tpl->root()->GetComponent<EveryKind>()->count, 5);
}

TEST_F(TemplateTest, RejectsWhatIsNotATemplate) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each case has one fault: the wrong format comes with a valid version, and the wrong version
  // with the right format, so the expected message can have just one cause.
  for (const Case& c :
       {Case{"{not json", "not valid JSON"}, Case{R"({"format": "other", "version": 1})", "unknown format"},
        Case{R"({"format": "sandbag-template", "version": 9})", "unsupported version 9"}}) {
    EXPECT_EQ(Template::Parse(c.text, "X"), nullptr) << c.text;
    EXPECT_TRUE(e.log.Contains(c.message, LogLevel::Error)) << c.message;
  }
}

TEST_F(TemplateTest, LiveCopyKeepsFieldsAndRemapsReferences) {
  auto tpl = Template::Parse(kTemplate, "Enemy.prefab", assets);
  GameObject* first = Object::Instantiate(tpl->root());
  // The template still says 3, so finding 42 in the next copy proves that it was taken from the
  // live object.
  first->GetComponent<EveryKind>()->count = 42;
  GameObject* second = Object::Instantiate(first);
  auto* c = second->GetComponent<EveryKind>();
  EXPECT_EQ(c->count, 42);
  // The first copy's reference led to its own Child; the second's has to lead to the second's.
  EXPECT_EQ(c->other.get(), second->transform()->Find("Child")->gameObject());
}

}  // namespace
}  // namespace engine

/*
 * Checks that an Animator in a template finds its controller by name and that controller files
 * load through the loader for their asset kind.
 */
#include "engine/anim/AnimComponents.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/io/AssetKinds.h"
#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

TEST(AnimComponents, AnimatorLoadsItsControllerByName) {
  EngineFixture e;
  auto controller = AnimatorController::Parse(R"({"format": "sandbag-animator", "version": 1,
    "layers": [{"name": "Base", "states": [{"name": "Show", "length": 1}]}]})",
                                              "Popup");
  // Called with the text of the controller field. It captures the controller by reference, so it
  // must not outlive this test's locals.
  AssetResolver assets = [&](std::string_view name) -> std::shared_ptr<Asset> {
    return name == "Popup" ? controller : nullptr;
  };
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Box",
    "components": [{"type": "Animator", "fields": {"controller": "Popup", "speed": 2, "updateMode": 1}}]}})",
                             "Box.prefab", assets);
  ASSERT_NE(tpl, nullptr);
  auto* animator = Object::Instantiate(tpl->root())->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Compares pointers: the component shares the resolved controller and does not get a copy.
  EXPECT_EQ(animator->controller(), controller);
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  e.Frame(0.25f);
  // 0.25 s at speed 2 is 0.5 s of a state that lasts 1 s.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST(AnimComponents, AControllerFileLoadsAsItsOwnAssetKind) {
  EngineFixture e;
  const AssetKindLoader* loader = AssetKinds::Find("controller");
  ASSERT_NE(loader, nullptr);
  std::string json = R"({"format": "sandbag-animator", "version": 1,
    "parameters": [{"name": "state", "type": "int"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}]}]})";
  std::vector<std::uint8_t> payload(json.begin(), json.end());
  // The loader returns a general asset, so the cast also proves the concrete type; a wrong type
  // would give null here.
  auto controller = std::dynamic_pointer_cast<AnimatorController>((*loader)(payload, "Supply", nullptr));
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->name(), "Supply");
  EXPECT_EQ(controller->FindParameter("state"), 0);
  std::string broken = "{}";
  // An empty object has no format entry, and the loader answers null for it.
  EXPECT_EQ((*loader)(std::vector<std::uint8_t>(broken.begin(), broken.end()), "Broken", nullptr), nullptr);
}

}  // namespace
}  // namespace engine

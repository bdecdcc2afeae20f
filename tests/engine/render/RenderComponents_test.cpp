/*
 * Loads one template holding four render components, instantiates it and reads the fields back
 * from the live components. Names in the JSON select the component types and their fields, and
 * asset names go through a resolver callback. The final check on the log requires the whole load
 * to pass without a warning.
 */
#include "engine/render/RenderComponents.h"

#include <gtest/gtest.h>

#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

TEST(RenderComponents, LoadFromTemplatesByTypeAndFieldNames) {
  EngineFixture e;
  auto hull = std::make_shared<Material>("Hull", "Standard");
  // Resolves the single name "Hull" and gives null for others. Handing out the same shared pointer
  // lets the test compare identity later, which shows that the renderer holds this very material.
  AssetResolver assets = [&](std::string_view name) -> std::shared_ptr<Asset> {
    return name == "Hull" ? hull : nullptr;
  };
  // The values are chosen to differ from one another and to cover several JSON shapes: numbers,
  // booleans, an array for a rect, a list of asset names and a nested object for the particle
  // settings.
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Rig",
    "components": [
      {"type": "Camera", "fields": {"fieldOfView": 40, "rect": [0, 0, 0.5, 1], "cullingMask": 5, "depth": -100}},
      {"type": "MeshRenderer", "fields": {"enabled": false, "materials": ["Hull"], "sortingOrder": 2}},
      {"type": "ParticleSystem", "fields": {"main": {"duration": 2, "loop": false, "playOnAwake": false}}},
      {"type": "Projector", "fields": {"orthographic": true, "orthographicSize": 6, "ignoreLayers": -257}}]}})",
                             "Rig.prefab", assets);
  ASSERT_NE(tpl, nullptr);
  GameObject* rig = Object::Instantiate(tpl->root());
  auto* camera = rig->GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  EXPECT_EQ(camera->rect, Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(camera->cullingMask, 5);
  EXPECT_FLOAT_EQ(camera->depth, -100);
  auto* renderer = rig->GetComponent<MeshRenderer>();
  EXPECT_FALSE(renderer->enabled());
  EXPECT_EQ(renderer->sharedMaterial(), hull);
  EXPECT_EQ(renderer->sortingOrder, 2);
  auto* particles = rig->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(particles->main.duration, 2);
  EXPECT_FALSE(particles->isPlaying());
  auto* projector = rig->GetComponent<Projector>();
  EXPECT_TRUE(projector->orthographic);
  // As a 32-bit mask, -257 is every bit except bit 8, so the value must survive as a signed
  // number.
  EXPECT_EQ(projector->ignoreLayers, -257);
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine

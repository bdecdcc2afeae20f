/*
 * Checks a component that hands stored lightmap data to a list of renderers on the first frame,
 * marks its object and those below it static, and then removes itself. Its three lists are matched
 * by position.
 */
#include "combat/scene/MeshLightmapSetting.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector4;

TEST(MeshLightmapSetting, AtTheStartMarksEverythingStaticGivesEachRendererItsLightmapAndGoes) {
  engine::testing::EngineFixture e;
  GameObject* house = GameObject::Create("House");
  GameObject* wall = GameObject::Create("Wall", house->transform());
  GameObject* window = GameObject::Create("Window", wall->transform());
  auto* wallMesh = wall->AddComponent<engine::MeshRenderer>();
  auto* windowMesh = window->AddComponent<engine::MeshRenderer>();
  auto* extra = GameObject::Create("Extra", house->transform())->AddComponent<engine::MeshRenderer>();
  auto* setting = house->AddComponent<MeshLightmapSetting>();
  setting->renders = {wallMesh, windowMesh, extra};
  // The shortest list sets how many entries are applied. With lengths of 3, 2 and 3 that is two,
  // so the third renderer stays at -1 although it has a scale and offset.
  setting->lightmapIndex = {2, 0};  // one short: the extra renderer keeps its own
  setting->lightmapScaleOffset = {{0.5f, 0.5f, 0, 0.5f}, {0.25f, 0.25f, 0.75f, 0}, {1, 1, 0, 0}};
  e.Frame();

  for (GameObject* go : {house, wall, window}) EXPECT_TRUE(go->isStatic()) << go->name();
  EXPECT_EQ(wallMesh->lightmapIndex, 2);
  EXPECT_EQ(wallMesh->lightmapScaleOffset, (Vector4{0.5f, 0.5f, 0, 0.5f}));
  EXPECT_EQ(windowMesh->lightmapIndex, 0);
  EXPECT_EQ(windowMesh->lightmapScaleOffset, (Vector4{0.25f, 0.25f, 0.75f, 0}));
  EXPECT_EQ(extra->lightmapIndex, -1);
  EXPECT_TRUE(e.log.Contains("the renderer, index and scale-offset lists differ in length; 2 entries are applied",
                             LogLevel::Warning));
  // The component is looked for after one more frame, since a destroyed one can still be found in
  // the frame that destroys it.
  e.Frame();
  EXPECT_EQ(house->GetComponent<MeshLightmapSetting>(), nullptr);
}

}  // namespace

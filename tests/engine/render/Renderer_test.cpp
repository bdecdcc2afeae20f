/*
 * Checks how renderers share, copy and replace materials, and how several kinds of renderer work
 * out their world bounds. The fixture gives two mesh renderers one shared material, so a change
 * through one can be looked for on the other. Asking for a renderer's own material makes a copy on
 * first use and puts it in the shared slot too, which is why the order of calls matters in these
 * tests.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/VectorMatchers.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Near;

class RendererTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the engine and the shared material exist by
  // the time the objects are created and given it.
  RendererTest() {
    shared->SetFloat("_Threshold", 0);
    a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  }
  EngineFixture e;
  std::shared_ptr<Material> shared = std::make_shared<Material>("Dissolve", "Custom/Dissolve");
  MeshRenderer* a;
  MeshRenderer* b;
};

TEST_F(RendererTest, SharedMaterialChangesShowOnEveryUser) {
  a->sharedMaterial()->SetFloat("_Threshold", 0.5f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Threshold"), 0.5f);
}

TEST_F(RendererTest, OwnMaterialIsCopiedOnceAndOnlyForThatRenderer) {
  std::shared_ptr<Material> own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name(), "Dissolve (Instance)");
  EXPECT_EQ(a->material(), own);        // the same copy afterwards
  EXPECT_EQ(a->sharedMaterial(), own);  // and it is what the renderer draws with
  own->SetFloat("_Threshold", 1);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Threshold"), 0);
  EXPECT_EQ(b->sharedMaterial(), shared);

  a->SetSharedMaterial(shared);  // back to the asset: the next request copies again
  // The variable own still holds the first copy alive, so a different pointer here really means a
  // new material.
  EXPECT_NE(a->material(), own);
}

TEST_F(RendererTest, GivenMaterialIsUsedAsItsOwnWithoutCopy) {
  auto mine = std::make_shared<Material>("Mine");
  // Unlike SetSharedMaterial, this marks the material as belonging to the renderer, so the next
  // request returns it as it is.
  a->SetMaterial(mine);
  EXPECT_EQ(a->material(), mine);
}

TEST_F(RendererTest, EveryMaterialGetsItsOwnCopy) {
  auto second = std::make_shared<Material>("Eyes");
  a->SetSharedMaterials({shared, second});
  const auto& own = a->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], shared);
  EXPECT_NE(own[1], second);
  EXPECT_EQ(a->materials()[1], own[1]);
}

TEST_F(RendererTest, CopiesOfAnObjectMakeTheirOwnMaterials) {
  std::shared_ptr<Material> originalOwn = a->material();
  GameObject* copy = Object::Instantiate(a->gameObject());
  auto* renderer = copy->GetComponent<MeshRenderer>();
  // The clone starts out drawing with the original's private copy but does not count it as its
  // own, so its first request copies again. Otherwise changing one object would change the other.
  EXPECT_EQ(renderer->sharedMaterial(), originalOwn);
  EXPECT_NE(renderer->material(), originalOwn);
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
  auto* filter = a->gameObject()->AddComponent<MeshFilter>();
  // The box is given as centre and full size, so its extents are half of that: 1, 1, 2.
  filter->sharedMesh = std::make_shared<Mesh>("box", 1, Bounds({0, 1, 0}, {2, 2, 4}));
  Transform* t = a->transform();
  t->SetPosition({5, 0, 0});
  t->SetLocalScale({2, 2, 2});
  // Doubling the scale moves the centre's height from 1 to 2 and the extents to 2, 2, 4; the
  // position then adds 5 on x.
  EXPECT_TRUE(Near(a->bounds().center, {5, 2, 0}));
  EXPECT_TRUE(Near(a->bounds().extents, {2, 2, 4}));
  t->SetRotation(Quaternion::Euler(0, 90, 0));
  // A quarter turn about y swaps the x and z extents, 2 and 4.
  EXPECT_TRUE(Near(a->bounds().extents, {4, 2, 2}));
}

TEST_F(RendererTest, SpriteAndSkinnedBoundsComeFromTheirAssets) {
  auto* sprite = GameObject::Create("icon")->AddComponent<SpriteRenderer>();
  auto texture = std::make_shared<Texture>("atlas", 512, 512);
  sprite->sprite = std::make_shared<Sprite>("coin", texture, Rect(0, 0, 200, 100), Vector2(0.5f, 0), 100);
  // At 100 pixels to the unit the 200 by 100 rect is 2 by 1 units. The pivot is at the middle of
  // the bottom edge, so the centre lies half a unit above it.
  EXPECT_TRUE(Near(sprite->bounds().center, {0, 0.5f, 0}));
  EXPECT_TRUE(Near(sprite->bounds().size(), {2, 1, 0}));

  auto* body = GameObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
  body->sharedMesh = std::make_shared<Mesh>("soldier", 3, Bounds({0, 1, 0}, {1, 2, 1}));
  body->transform()->SetPosition({0, 0, 10});
  EXPECT_TRUE(Near(body->bounds().center, {0, 1, 10}));
}

TEST_F(RendererTest, LinePointsAreKeptAndAWrongIndexIsRefused) {
  auto* line = GameObject::Create("laser")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 1, 0});
  line->SetPosition(1, {0, 1, 30});
  // With two positions the valid indices are 0 and 1. The refused point must neither grow the line
  // nor shift its bounds, whose centre stays midway between z 0 and z 30.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_TRUE(e.log.Contains("index 2 is outside its 2 positions", LogLevel::Error));
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_TRUE(Near(line->GetPosition(1), {0, 1, 30}));
  EXPECT_TRUE(Near(line->bounds().center, {0, 1, 15}));
}

}  // namespace
}  // namespace engine

/*
 * Checks how a sprite is laid between two points: centred on their midpoint, turned along the line
 * and scaled to its length, with the parent's scale undone. The points are set on the component,
 * and the result is read after one frame.
 */
#include "combat/scene/LineSprite.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

TEST(LineSprite, StretchesItsSpriteBetweenTheTwoPointsAfterTheFramesUpdates) {
  engine::testing::EngineFixture e;
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetLocalScale({2, 4, 1});
  engine::GameObject* go = engine::GameObject::Create("Line", parent->transform());
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::make_shared<engine::Sprite>("beam", std::make_shared<engine::Texture>("beam", 50, 10),
                                                      engine::Rect(0, 0, 50, 10));
  auto* line = go->AddComponent<LineSprite>();
  line->Positions = {{1, 1, 0}, {4, 5, 0}};
  e.Frame();
  engine::Vector3 at = go->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 2.5f);
  EXPECT_FLOAT_EQ(at.y, 3);
  // A length of 5 over a 50-pixel sprite, undone by the parent's scale.
  EXPECT_NEAR(go->transform()->localScale().x, 5.0f / 50 * 100 / 2, 1e-4f);
  EXPECT_NEAR(go->transform()->localScale().y, 0.25f, 1e-5f);
  EXPECT_NEAR(go->transform()->eulerAngles().z, std::atan2(4.0f, 3.0f) * engine::Mathf::Rad2Deg, 1e-3f);
}

TEST(LineSprite, OnePointOrNoSpriteLeavesItAlone) {
  engine::testing::EngineFixture e;
  engine::GameObject* go = engine::GameObject::Create("Line");
  auto* line = go->AddComponent<LineSprite>();
  // A single point gives no line, so the object must stay at 0 and not move to 3.
  line->Positions = {{3, 3, 0}};
  e.Frame();
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0);
  line->Positions = {{0, 0, 0}, {2, 0, 0}};
  e.Frame();
  EXPECT_FLOAT_EQ(go->transform()->position().x, 1);  // placed, but nothing to scale
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

}  // namespace

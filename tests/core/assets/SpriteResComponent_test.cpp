/*
 * Fills a component's sprite and texture lists by hand and checks the lookups that Init builds
 * from them. The lists are mere input: what is added or cleared after the first Init has no effect
 * on the answers. A miss answers null and logs an error with the requested name.
 */
#include "core/assets/SpriteResComponent.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;
using engine::Sprite;

class SpriteResComponentTest : public ::testing::Test {
 protected:
  // Appends to the list only; the sprite cannot be found before Init.
  std::shared_ptr<Sprite> Add(const std::string& name) {
    auto sprite = std::make_shared<Sprite>(name);
    table->sprites.push_back(sprite);
    return sprite;
  }

  engine::testing::EngineFixture e;
  // Declared after the engine fixture, because members are built in order.
  SpriteResComponent* table = engine::GameObject::Create("SpritesComponent")->AddComponent<SpriteResComponent>();
};

TEST_F(SpriteResComponentTest, ANameIsFoundAsItIsOrAfterThePrefix) {
  auto wheel = Add("Wheel-3");
  auto icon = Add("Task-Ui_renwu_bg_1");
  table->sprites.push_back(nullptr);  // a hole in the list is skipped
  table->Init();
  EXPECT_EQ(table->GetSprite("3"), wheel);
  EXPECT_EQ(table->GetSprite("Wheel-3"), wheel);
  EXPECT_EQ(table->GetSprite("Task-Ui_renwu_bg_1"), icon);
  EXPECT_EQ(e.log.Count(LogLevel::Error), 0);
}

TEST_F(SpriteResComponentTest, AMissingNameIsLoggedAndAnswersNothing) {
  Add("Wheel-1");
  table->Init();
  EXPECT_EQ(table->GetSprite("Main-Ui_nothing"), nullptr);
  EXPECT_TRUE(e.log.Contains("Sprite key is null:Main-Ui_nothing", LogLevel::Error));
  // "Wheel-1" exists as a sprite, but textures have a lookup of their own.
  EXPECT_EQ(table->GetTexture("Wheel-1"), nullptr);
  EXPECT_TRUE(e.log.Contains("Sprite key is null:Wheel-1", LogLevel::Error));
}

TEST_F(SpriteResComponentTest, ASecondInitKeepsTheFirstTablesAndARepeatedNameKeepsItsFirstEntry) {
  auto first = Add("Wheel-2");
  auto repeated = Add("Wheel-2");
  auto texture = std::make_shared<engine::Texture>("gun_m4");
  table->texture2Ds.push_back(texture);
  table->Init();
  EXPECT_TRUE(e.log.Contains("Wheel-2 is listed twice", LogLevel::Warning));
  Add("Wheel-9");
  table->texture2Ds.clear();
  table->Init();
  EXPECT_EQ(table->GetSprite("2"), first);
  EXPECT_EQ(table->GetTexture("gun_m4"), texture);
  // "Wheel-9" joined the list after the first Init, so the second one did not pick it up.
  EXPECT_EQ(table->GetSprite("9"), nullptr);
}

TEST_F(SpriteResComponentTest, BeforeInitEveryLookupMisses) {
  Add("Wheel-1");
  EXPECT_EQ(table->GetSprite("1"), nullptr);
  EXPECT_TRUE(e.log.Contains("Sprite key is null:1", LogLevel::Error));
}

}  // namespace

/*
 * Fills an atlas with sprites from one sheet and checks lookup by name, including a repeated name
 * and an unknown one.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteAtlas, LooksSpritesUpByName) {
  auto sheet = std::make_shared<Texture>("ui_common", 1024, 1024);
  SpriteAtlas atlas("ui_common");
  atlas.Add(std::make_shared<Sprite>("icon_gold", sheet, Rect(0, 0, 64, 64)));
  atlas.Add(std::make_shared<Sprite>("icon_diamond", sheet, Rect(64, 0, 64, 64)));
  atlas.Add(std::make_shared<Sprite>("icon_gold", sheet, Rect(128, 0, 32, 32)));  // replaces

  // Three sprites were added under two names; the later icon_gold takes the place of the first, so
  // its rect is the 32-pixel one.
  EXPECT_EQ(atlas.spriteCount(), 2);
  ASSERT_NE(atlas.GetSprite("icon_gold"), nullptr);
  EXPECT_EQ(atlas.GetSprite("icon_gold")->rect, Rect(128, 0, 32, 32));
  EXPECT_EQ(atlas.GetSprite("icon_diamond")->texture, sheet);
  EXPECT_EQ(atlas.GetSprite("icon_energy"), nullptr);
}

}  // namespace
}  // namespace engine

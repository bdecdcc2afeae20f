#include "engine/window/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

TEST(GlyphAtlas, GlyphsWithAPictureHaveABoxInTheTexture) {
  testing::UiFixture ui;
  WindowView view;
  if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
  GlyphAtlas atlas(Font::kDefaultPath);
  ASSERT_TRUE(atlas.loaded());
  const Rect* a = atlas.Find(U'A', 40);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width, 0);
  EXPECT_LE(a->xMax(), 1.0f);
  EXPECT_LE(a->yMax(), 1.0f);
  EXPECT_EQ(atlas.Find(U'A', 40), a);     // drawn once per size
  EXPECT_NE(atlas.Find(U'A', 20), a);     // and again at another
  EXPECT_EQ(atlas.Find(U' ', 40), nullptr);  // a space has no picture
}

// Without the font, each glyph's box is drawn faintly in the text's colour, and one line names the file.
TEST(GlyphAtlas, WithoutTheFontTextsAreDrawnAsPlainBoxes) {
  testing::UiFixture ui;
  WindowView view;
  if (!view.Open(ui.engine(), 540, 960, false, "/nonexistent/font.ttf")) GTEST_SKIP() << testing::kNoTestDisplay;
  auto* text = ui.Add<Text>("label", nullptr, {}, {800, 200});
  text->SetText("BOXES");
  text->SetFontSize(90);
  ui.Frames(2);
  auto faint = [](const Color& c) { return c.r > 0.3f && c.r < 0.7f; };
  EXPECT_GT(view.ShareIn(Rect(140, 860, 800, 200), faint), 0.05f);
  EXPECT_TRUE(ui.log.Contains("window: font /nonexistent/font.ttf is missing; texts are drawn as plain boxes"));
  EXPECT_EQ(ui.log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine

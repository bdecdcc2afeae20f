/*
 * Checks glyphs at two levels: by asking a GlyphAtlas directly for a character's box at a size,
 * and by putting Text on the canvas and sampling the pixels that come out. The second way also
 * covers characters taken from the fallback face and a font file that is missing. Each test needs
 * an open window and is skipped without one.
 */
#include "engine/window/GlyphAtlas.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/FontFaces.h"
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
  // The box is in fractions of the texture, so its far edges may not pass 1.
  EXPECT_LE(a->xMax(), 1.0f);
  EXPECT_LE(a->yMax(), 1.0f);
  // These compare addresses, not contents: a repeated request must give back the very same stored
  // box.
  EXPECT_EQ(atlas.Find(U'A', 40), a);        // drawn once per size
  EXPECT_NE(atlas.Find(U'A', 20), a);        // and again at another
  EXPECT_EQ(atlas.Find(U' ', 40), nullptr);  // a space has no picture
}

// The debug screen's switch labels: each character its own shape from the fallback face, not one box twice.
TEST(GlyphAtlas, CharactersTheFontLacksAreDrawnFromTheFallbackFace) {
  if (!std::filesystem::exists(FontFaces::kFallbackPath)) GTEST_SKIP() << "scripts/setup installs fonts-wqy-microhei";
  testing::UiFixture ui;
  WindowView view;
  if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
  const Vector2 size(240, 240);
  const Vector2 at[] = {{-200, 0}, {200, 0}};
  const char* labels[] = {"\u5173", "\u5f00"};
  for (int i = 0; i < 2; ++i) {
    auto* text = ui.Add<Text>(labels[i], nullptr, at[i], size);
    text->SetText(labels[i]);
    text->SetFontSize(160);
    text->SetColor(Color::white);
    text->SetAlignment(TextAnchor::MiddleCenter);
  }
  ui.Frames(2);
  // The lower-left corner of a label's rect in canvas pixels; for the first label (540 - 200 -
  // 120, 960 - 120) = (220, 840).
  auto corner = [&](int i) { return Vector2(540, 960) + at[i] - size * 0.5f; };
  int inked[2] = {0, 0}, differing = 0, samples = 0;
  // A step of 4 over 240 gives 60 x 60 = 3600 samples, so each threshold below is 180. Equal
  // offsets from both corners are compared, so two identical boxes would differ almost nowhere.
  for (float y = 0; y < size.y; y += 4) {
    for (float x = 0; x < size.x; x += 4) {
      const Color a = view.PixelAt(corner(0) + Vector2(x, y)), b = view.PixelAt(corner(1) + Vector2(x, y));
      inked[0] += a.r > 0.5f;
      inked[1] += b.r > 0.5f;
      differing += !WindowView::Near(a, b, 0.3f);
      ++samples;
    }
  }
  EXPECT_GT(inked[0], samples / 20);
  EXPECT_GT(inked[1], samples / 20);
  EXPECT_GT(differing, samples / 20) << "both drawn as the same box";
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
  // The range leaves out both untouched black and text drawn at full white, so only the faint
  // boxes count.
  auto faint = [](const Color& c) { return c.r > 0.3f && c.r < 0.7f; };
  EXPECT_GT(view.ShareIn(Rect(140, 860, 800, 200), faint), 0.05f);
  EXPECT_TRUE(ui.log.Contains("window: font /nonexistent/font.ttf is missing; texts are drawn as plain boxes"));
  EXPECT_EQ(ui.log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine

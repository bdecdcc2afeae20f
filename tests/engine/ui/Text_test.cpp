/*
 * Checks how Text measures, wraps and builds its mesh, largely through relations between sizes, as
 * the glyph widths come from the bundled font. MakeText puts a label on the fixture's canvas; the
 * tests then change it through its setters and read the new measures back without running a frame.
 * The mesh tests call Rebuild first, and the size fitter test forces a canvas update.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class TextMeasure : public ::testing::Test {
 protected:
  Text* MakeText(const std::string& content, int size = 40, Vector2 rect = {300, 200}) {
    auto* t = ui.Add<Text>("text", nullptr, {}, rect);
    t->SetFontSize(size);
    t->SetText(content);
    return t;
  }
  UiFixture ui;
};

TEST_F(TextMeasure, TheBundledFontIsLoaded) { EXPECT_TRUE(Font::Default().loaded()); }

TEST_F(TextMeasure, LongerTextIsWiderAndSizeScalesTheWidth) {
  Text* t = MakeText("Skip");
  float skip = t->preferredWidth();
  EXPECT_GT(skip, 0);
  t->SetText("Skip this offer");
  EXPECT_GT(t->preferredWidth(), skip);
  t->SetText("WWWW");
  float wide = t->preferredWidth();
  t->SetText("iiii");
  // W and i would be equally wide in a fixed-width font; the factor of 2 shows that each glyph's
  // own advance counts.
  EXPECT_GT(wide, t->preferredWidth() * 2);
  t->SetText("Skip");
  t->SetFontSize(80);
  EXPECT_NEAR(t->preferredWidth(), skip * 2, 1.0f);
  t->SetText("");
  EXPECT_EQ(t->preferredWidth(), 0);
  EXPECT_EQ(t->preferredHeight(), 0);
}

TEST_F(TextMeasure, UnderscoresToUnderlineALabel) {
  // How many "_" span a label: the underline of a text button.
  Text* label = MakeText("Give up");
  Text* line = MakeText("_");
  // Rounding leaves at most half an underscore of error; the tolerance below is one underscore,
  // since the full width is divided by n.
  int n = Mathf::RoundToInt(label->preferredWidth() / line->preferredWidth());
  EXPECT_GE(n, 3);
  line->SetText(std::string(static_cast<std::size_t>(n), '_'));
  EXPECT_NEAR(line->preferredWidth(), label->preferredWidth(), line->preferredWidth() / n);
}

TEST_F(TextMeasure, WrapsInsideTheWidthAtSpaces) {
  Text* t = MakeText("one two three four five six seven", 40, {300, 500});
  float oneLine = t->lineHeight();
  std::vector<TextLine> lines = t->Layout(300);
  ASSERT_GT(lines.size(), 1u);
  for (const TextLine& line : lines) {
    EXPECT_LE(line.width, 300);
    EXPECT_NE(t->text()[line.begin], ' ');  // no line starts with the space it broke at
  }
  EXPECT_FLOAT_EQ(t->preferredHeight(), static_cast<float>(lines.size()) * oneLine);

  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_FLOAT_EQ(t->preferredHeight(), oneLine);
  EXPECT_GT(t->preferredWidth(), 300);
}

TEST_F(TextMeasure, ExplicitBreaksAndOverlongWords) {
  Text* t = MakeText("a\nb\n\nc", 40, {300, 500});
  // The lines are a, b, an empty one and c; 1000 is wide enough that the breaks alone split the
  // text.
  EXPECT_EQ(t->Layout(1000).size(), 4u);
  t->SetText("Supercalifragilisticexpialidocious");
  std::vector<TextLine> lines = t->Layout(200);
  ASSERT_GT(lines.size(), 1u);
  // A word with no space to break at is split inside. The first line starts at 0, so no empty line
  // comes before it, and end is one past the last byte.
  EXPECT_EQ(lines.front().begin, 0u);
  EXPECT_EQ(lines.back().end, t->text().size());
  for (const TextLine& line : lines) EXPECT_LE(line.width, 200);
}

TEST_F(TextMeasure, Utf8CharactersCountOnce) {
  Text* t = MakeText("\xC3\xA9");  // é
  Font& font = Font::Default();
  EXPECT_FLOAT_EQ(t->preferredWidth(), font.Glyph(U'\u00E9', 40).advance);
  t->SetText("\xC3");  // cut short
  EXPECT_GT(t->preferredWidth(), 0);
}

TEST_F(TextMeasure, MeshHasAQuadPerVisibleGlyphAlignedInTheRect) {
  Text* t = MakeText("ab c", 40, {400, 100});
  t->SetAlignment(TextAnchor::MiddleRight);
  t->Rebuild();
  EXPECT_EQ(t->mesh().vertices.size(), 12u);  // the space has no quad
  float right = -1e9f;
  for (const UIVertex& v : t->mesh().vertices) right = std::max(right, v.position.x);
  EXPECT_NEAR(right, 200, 4);  // the rect's right edge, less the last glyph's side bearing
}

TEST_F(TextMeasure, EachGlyphQuadNamesItsCharacterForTheGlyphAtlas) {
  Text* t = MakeText("ab cé", 40, {400, 100});
  t->Rebuild();
  // The space is left out here as in the mesh: four codes, sixteen vertices.
  EXPECT_EQ(t->glyphCodes(), (std::vector<char32_t>{U'a', U'b', U'c', U'é'}));
  EXPECT_EQ(t->mesh().vertices.size(), t->glyphCodes().size() * 4);
}

TEST_F(TextMeasure, SizeFitterTakesThePreferredSize) {
  Text* t = MakeText("Daily missions", 40, {10, 10});
  auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Runs the layout now. The rect starts 10 wide, so a height of one line shows that the width was
  // fitted before the height was measured.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(t->rectTransform()->rect().width, t->preferredWidth());
  EXPECT_FLOAT_EQ(t->rectTransform()->rect().height, t->lineHeight());
}

}  // namespace
}  // namespace engine

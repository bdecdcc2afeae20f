/*
 * Populates a TextGenerator with known strings and checks the cursors, lines and visibility it
 * reports. Expected numbers are derived from Font and LineHeight rather than written down, so they
 * follow the default font's metrics. The last test compares the generator with the mesh that a
 * Text builds from the same settings.
 */
#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

// Fields not set here keep their defaults; the truncation test below relies on that for its
// overflow mode.
TextGenerationSettings Settings(TextAnchor anchor, Vector2 size, int fontSize = 40) {
  TextGenerationSettings s;
  s.fontSize = fontSize;
  s.textAnchor = anchor;
  s.generationExtents = size;
  return s;
}

TEST(TextGenerator, CursorsAdvanceAlongTheLineFromTheAlignedStart) {
  testing::EngineFixture e;
  Font& font = Font::Default();
  const std::string text = "ab c";
  const float width = font.MeasureLine(text, 40);
  // Positions are measured from the centre of the extents, so a 400 x 300 box runs from -200 to
  // 200 across and its top is at 150.
  struct Case {
    TextAnchor anchor;
    float startX;
  } cases[] = {
      {TextAnchor::UpperLeft, -200}, {TextAnchor::UpperCenter, -width / 2}, {TextAnchor::UpperRight, 200 - width}};
  for (const Case& c : cases) {
    TextGenerator generator;
    generator.Populate(text, Settings(c.anchor, {400, 300}));
    ASSERT_EQ(generator.characters().size(), 4u);
    EXPECT_FLOAT_EQ(generator.characters()[0].cursorPos.x, c.startX);
    EXPECT_FLOAT_EQ(generator.characters()[1].cursorPos.x, c.startX + font.Glyph(U'a', 40).advance);
    EXPECT_FLOAT_EQ(generator.characters()[0].cursorPos.y, 150 - font.Ascender(40));  // the first baseline
    EXPECT_FLOAT_EQ(generator.characters()[2].charWidth, font.Glyph(U' ', 40).advance);
  }
}

TEST(TextGenerator, EveryCodePointHasAnEntryAndLaterLinesSitOneLineLower) {
  testing::EngineFixture e;
  TextGenerator generator;
  TextGenerationSettings settings = Settings(TextAnchor::UpperLeft, {400, 300});
  // Four bytes but three code points, so x has index 2.
  generator.Populate("é\nx", settings);
  ASSERT_EQ(generator.characters().size(), 3u);
  EXPECT_FALSE(generator.characters()[1].visible);  // the line break
  EXPECT_FLOAT_EQ(generator.characters()[2].cursorPos.x, -200);
  EXPECT_FLOAT_EQ(generator.characters()[0].cursorPos.y - generator.characters()[2].cursorPos.y,
                  TextGenerator::LineHeight(settings));
  EXPECT_EQ(generator.lines().size(), 2u);
}

TEST(TextGenerator, TheScaleFactorScalesPositionsAndWidths) {
  testing::EngineFixture e;
  TextGenerationSettings settings = Settings(TextAnchor::MiddleCenter, {400, 300});
  TextGenerator once, twice;
  once.Populate("scale", settings);
  settings.scaleFactor = 2;
  twice.Populate("scale", settings);
  // Nothing but the scale changed between the two calls, so the character at index 3 lands twice
  // as far from the centre.
  EXPECT_FLOAT_EQ(twice.characters()[3].cursorPos.x, once.characters()[3].cursorPos.x * 2);
  EXPECT_FLOAT_EQ(twice.characters()[3].cursorPos.y, once.characters()[3].cursorPos.y * 2);
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("scale", settings), 2 * Font::Default().MeasureLine("scale", 40));
}

TEST(TextGenerator, LinesBelowTheHeightAreCutOffWhenTruncating) {
  testing::EngineFixture e;
  TextGenerationSettings settings = Settings(TextAnchor::UpperLeft, {400, 1});
  // One and a half lines leave room for the first line and not for the second, which would end at
  // 2 lines.
  settings.generationExtents.y = TextGenerator::LineHeight(settings) * 1.5f;
  TextGenerator generator;
  generator.Populate("one\ntwo", settings);
  EXPECT_EQ(generator.lines().size(), 1u);
  EXPECT_TRUE(generator.characters()[0].visible);
  // The cut line still has entries: index 3 is the break and 4 is the t of "two".
  EXPECT_FALSE(generator.characters()[4].visible);
}

TEST(TextGenerator, ATextsSettingsMatchWhatItDraws) {
  testing::UiFixture ui;
  auto* text = ui.Add<Text>("label", nullptr, {}, {300, 100});
  text->SetFontSize(32);
  text->SetAlignment(TextAnchor::MiddleRight);
  text->SetText("Agree");
  TextGenerationSettings settings = text->GetGenerationSettings(text->rectTransform()->rect().size());
  EXPECT_EQ(settings.fontSize, 32);
  EXPECT_EQ(settings.textAnchor, TextAnchor::MiddleRight);
  TextGenerator generator;
  generator.Populate(text->text(), settings);
  // Rebuild fills the mesh at once, without waiting for a frame.
  text->Rebuild();
  // The first glyph's quad starts at its cursor plus its bearing.
  const float firstQuadLeft = text->mesh().vertices[0].position.x;
  EXPECT_FLOAT_EQ(firstQuadLeft, generator.characters()[0].cursorPos.x + Font::Default().Glyph(U'A', 32).bearingX);
}

}  // namespace
}  // namespace engine

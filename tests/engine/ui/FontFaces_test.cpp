#include "engine/ui/FontFaces.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr char32_t kClosed = U'\u5173', kOpen = U'\u5f00';  // the debug screen's sound switch

bool HaveFallback() { return std::filesystem::exists(FontFaces::kFallbackPath); }
constexpr const char* kNoFallback = "no fallback font: scripts/setup installs fonts-wqy-microhei";

TEST(FontFaces, CharactersTheBundledFontLacksComeFromTheFallbackFace) {
  if (!HaveFallback()) GTEST_SKIP() << kNoFallback;
  FontFaces faces(Font::kDefaultPath);
  ASSERT_TRUE(faces.loaded());
  void* bundled = faces.Main(40);
  EXPECT_EQ(faces.Load(U'A', 40, 0), bundled);
  void* fallback = faces.Load(kClosed, 40, 0);
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback, bundled);
  EXPECT_EQ(faces.Load(kOpen, 40, 0), fallback);
  EXPECT_EQ(faces.Load(U'A', 40, 0), bundled);  // and back, at the size asked
}

// The layout measures them as the window draws them: a full em wide, each its own shape.
TEST(FontFaces, TheLayoutMeasuresFallbackGlyphs) {
  if (!HaveFallback()) GTEST_SKIP() << kNoFallback;
  Font font(Font::kDefaultPath);
  const GlyphMetrics& closed = font.Glyph(kClosed, 40);
  const GlyphMetrics& open = font.Glyph(kOpen, 40);
  EXPECT_NEAR(closed.advance, 40, 4);
  EXPECT_GT(closed.height, 20);
  EXPECT_TRUE(closed.width != open.width || closed.height != open.height);
}

// Without the fallback file the bundled font's missing-glyph box stays, named in one line for every face.
TEST(FontFaces, WithoutTheFallbackTheMissingGlyphBoxStaysAndOneLineNamesTheFile) {
  MemoryLogSink log;
  const std::string missing = "/nonexistent/fallback-for-this-test.ttc";
  FontFaces first(Font::kDefaultPath, missing), second(Font::kDefaultPath, missing);
  EXPECT_EQ(first.Load(kClosed, 40, 0), first.Main(40));
  EXPECT_EQ(second.Load(kClosed, 40, 0), second.Main(40));
  EXPECT_EQ(first.Load(U'A', 40, 0), first.Main(40));
  EXPECT_TRUE(log.Contains("Font: no fallback font at " + missing, LogLevel::Warning));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(FontFaces, WithoutTheBundledFontNothingLoads) {
  MemoryLogSink log;
  FontFaces faces("/nonexistent/font.ttf");
  EXPECT_FALSE(faces.loaded());
  EXPECT_EQ(faces.Main(40), nullptr);
  EXPECT_EQ(faces.Load(kClosed, 40, 0), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // its users say what that means for them
}

}  // namespace
}  // namespace engine

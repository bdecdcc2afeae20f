/*
 * Saves a made-up frame as a PNG and decodes it with libpng, then tries a path that cannot be
 * written.
 */
#include "engine/render/ScreenCapture.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(ScreenCapture, WritesAPngOfTheScreensSize) {
  testing::EngineFixture e;
  TempFolder folder;
  Screen::Set(64, 32);
  // Stands in for a real frame: three bytes for each of the 64 by 32 pixels, 6144 in all, with the
  // same value throughout.
  ScreenCapture::SetFrameSource([] { return std::vector<std::uint8_t>(64 * 32 * 3, 200); });
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(folder / "shot.png"));
  ScreenCapture::SetFrameSource(nullptr);

  png_image image{};
  // libpng's simplified reader needs the version set before it starts. The format is chosen after
  // the header is read and before the buffer is sized, because PNG_IMAGE_SIZE depends on it; a row
  // stride of 0 means tightly packed rows.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "shot.png").c_str()));
  EXPECT_EQ(image.width, 64u);
  EXPECT_EQ(image.height, 32u);
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(pixels.front(), 200);
  EXPECT_EQ(pixels.back(), 200);
}

TEST(ScreenCapture, AnUnwritablePlaceFailsWithALogLineAndLeavesNoFile) {
  testing::EngineFixture e;
  TempFolder folder;
  // The subfolder was never created, so the file cannot be opened.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(folder / "missing" / "shot.png"));
  EXPECT_TRUE(e.log.Contains("ScreenCapture: cannot write", LogLevel::Error));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing" / "shot.png"));
}

}  // namespace
}  // namespace engine

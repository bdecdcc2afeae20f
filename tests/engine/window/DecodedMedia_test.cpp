/*
 * Checks the decoding of PNG and WAV payloads and the store that holds the results beside the
 * assets. SmallPng and SmallWav build the payloads in memory, so no files are needed, and a broken
 * payload is a good one damaged. The Decode calls return their result directly; after Install, the
 * asset loaders decode and keep it for a later lookup.
 */
#include "engine/window/DecodedMedia.h"

#include <cstring>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/io/AssetKinds.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A 2 x 2 PNG: red and green on top, blue and white below.
std::vector<std::uint8_t> SmallPng() {
  const std::uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer, libpng just reports the size needed; the second call, with the same image,
  // writes the bytes and sets size to what it used.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr);
  std::vector<std::uint8_t> bytes(size);
  png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

// A PCM WAV of `frames` 16-bit mono samples at `rate`.
std::vector<std::uint8_t> SmallWav(int frames, int rate) {
  auto put32 = [](std::vector<std::uint8_t>& b, std::uint32_t v) {
    // Lowest byte first, as WAV wants, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [](std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  // The size after RIFF leaves out the first 8 bytes: 36 of remaining header plus 2 per sample, so
  // 100 samples give 236.
  put32(b, static_cast<std::uint32_t>(36 + frames * 2));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, static_cast<std::uint32_t>(rate));
  put32(b, static_cast<std::uint32_t>(rate * 2));
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, static_cast<std::uint32_t>(frames * 2));
  for (int i = 0; i < frames; ++i) put16(b, 8000);
  return b;
}

TEST(DecodedMedia, APngDecodesToRowsBottomFirst) {
  auto pixels = DecodedMedia::DecodePng(SmallPng(), "small");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 2);
  EXPECT_EQ(pixels->height, 2);
  // Four bytes per pixel, bottom row first: pixel 2 starts at 8 and pixel 3 at 12, so 13 is the
  // green of the latter.
  EXPECT_EQ(pixels->rgba[2], 255);   // bottom-left: blue
  EXPECT_EQ(pixels->rgba[8], 255);   // top-left: red
  EXPECT_EQ(pixels->rgba[13], 255);  // top-right: green
}

TEST(DecodedMedia, AClipDecodesToStereoAtTheOutputsRate) {
  auto samples = DecodedMedia::DecodeWav(SmallWav(2205, 22050), "tone", 44100);
  ASSERT_NE(samples, nullptr);
  // 2205 frames at 22050 last 0.1 s, which is 4410 at 44100; the resampled count may be a few
  // frames off.
  EXPECT_NEAR(static_cast<double>(samples->frameCount()), 4410, 8);
  // Left and right interleave, so 100 and 101 belong to one frame, equal because the source is
  // mono.
  EXPECT_NEAR(samples->frames[100], 8000.0f / 32768.0f, 0.01f);
  EXPECT_FLOAT_EQ(samples->frames[100], samples->frames[101]);
}

// A payload that does not decode is logged with its asset's name.
TEST(DecodedMedia, APayloadThatDoesNotDecodeIsNamedInOneLine) {
  MemoryLogSink log;
  std::vector<std::uint8_t> png = SmallPng();
  png.resize(png.size() / 2);  // the header survives, the pixels do not
  std::vector<std::uint8_t> wav = SmallWav(100, 22050);
  // Offset 20 is the format field of the header that SmallWav writes.
  wav[20] = 9;  // an encoding nobody knows
  EXPECT_FALSE(DecodedMedia::DecodePng(png, "Sprites.broken"));
  EXPECT_EQ(DecodedMedia::DecodeWav(wav, "Sound.broken", 44100), nullptr);
  EXPECT_TRUE(log.Contains("picture Sprites.broken does not decode", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("clip Sound.broken does not decode", LogLevel::Warning));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// While installed, the loaders keep what they decode beside the assets they make.
TEST(DecodedMedia, TheInstalledLoadersKeepPixelsAndSamples) {
  // This changes the shared loaders, so Uninstall has to follow before other tests use them.
  DecodedMedia::Install(44100);
  const AssetResolver none;
  auto sprite = std::dynamic_pointer_cast<Sprite>((*AssetKinds::Find("sprite"))(SmallPng(), "small", none));
  auto clip = std::dynamic_pointer_cast<AudioClip>((*AssetKinds::Find("clip"))(SmallWav(441, 22050), "tone", none));
  ASSERT_TRUE(sprite && clip);
  EXPECT_NE(DecodedMedia::FindSamples(*clip), nullptr);
  auto pixels = DecodedMedia::TakePixels(*sprite->texture);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 2);
  EXPECT_FALSE(DecodedMedia::TakePixels(*sprite->texture));  // handed over once
  DecodedMedia::Uninstall();
  // The loader still makes a sprite after Uninstall, but its pixels are not kept.
  auto plain = std::dynamic_pointer_cast<Sprite>((*AssetKinds::Find("sprite"))(SmallPng(), "small", none));
  EXPECT_FALSE(DecodedMedia::TakePixels(*plain->texture));
}

}  // namespace
}  // namespace engine

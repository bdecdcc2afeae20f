/*
 * Tests the loaders that turn file bytes into sprites, audio clips and materials. Small helpers
 * assemble PNG and WAV data in memory, with just the fields the loaders need, and the tests pass
 * these bytes along with a name and a resolver. Good input is checked through the properties of
 * the resulting asset; bad input must give null or fall back to a default, with a log message
 * naming the asset.
 */
#include "engine/io/MediaAssets.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG stores its numbers big-endian and WAV little-endian. For big the shifts run 24, 16, 8, 0,
// otherwise 0, 8, 16, 24.
void Put32(Bytes& b, std::uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (big ? 24 - 8 * i : 8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so a tag must not be shorter.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Stops after the height, 24 bytes in all, with no pixel data: the size is all that the sprite
// tests need.
Bytes Png(std::uint32_t width, std::uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Put32(b, 13, true);
  PutTag(b, "IHDR");
  Put32(b, width, true);
  Put32(b, height, true);
  return b;
}

// An image whose header is followed by a text chunk "key\0value".
Bytes PngWithText(std::uint32_t width, std::uint32_t height, const std::string& key, const std::string& value) {
  Bytes b = Png(width, height);
  // The header chunk announces 13 bytes but only width and height were written; five more and a
  // four-byte checksum, all zero, let the next chunk start where a reader expects it.
  b.resize(b.size() + 5 + 4);  // the rest of the header and its checksum
  // The length counts the key, the separating zero and the value: "border" with "26 26 26 26"
  // gives 6 + 1 + 11 = 18.
  Put32(b, static_cast<std::uint32_t>(key.size() + 1 + value.size()), true);
  PutTag(b, "tEXt");
  b.insert(b.end(), key.begin(), key.end());
  b.push_back(0);
  b.insert(b.end(), value.begin(), value.end());
  Put32(b, 0, true);  // checksum, which the loader does not read
  return b;
}

Bytes Wav(std::uint16_t channels, std::uint32_t rate, std::uint32_t frames) {
  Bytes b;
  PutTag(b, "RIFF");
  // The size of everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data chunk's header, then the samples.
  Put32(b, 36 + frames * channels * 2, false);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16, false);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate, false);
  Put32(b, rate * channels * 2, false);
  Put16(b, static_cast<std::uint16_t>(channels * 2));
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, frames * channels * 2, false);
  // Fills the data chunk with zeros, which is silence in 16-bit samples.
  b.resize(b.size() + frames * channels * 2);
  return b;
}

TEST(MediaAssets, SpriteTakesTheImageSize) {
  auto sprite = std::dynamic_pointer_cast<Sprite>(LoadSpriteAsset(Png(64, 32), "Wheel-1", {}));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Wheel-1");
  EXPECT_EQ(sprite->rect, Rect(0, 0, 64, 32));
  EXPECT_EQ(sprite->texture->width, 64);
}

// A panel drawn sliced keeps its rounded corners: the image names its margins in a "border" text chunk.
TEST(MediaAssets, SpriteTakesTheSlicedMarginsItsImageNames) {
  MemoryLogSink log;
  // Refused margins leave the border at zero and log an error, but the sprite still loads. In "40
  // 0 40 0" each margin fits the 64-pixel image, while 40 + 40 = 80 does not.
  struct Case {
    const char* key;
    const char* value;
    Vector4 border;
    bool logged;
  } cases[] = {
      {"border", "26 26 26 26", {26, 26, 26, 26}, false},
      {"border", "4 0 8.5 2 ", {4, 0, 8.5f, 2}, false},
      {"Comment", "26 26 26 26", {}, false},  // another text chunk
      {"border", "26 26 26", {}, true},       // three margins
      {"border", "40 0 40 0", {}, true},      // wider than the image together
      {"border", "-1 0 0 0", {}, true},
      {"border", "1 2 3 4 5", {}, true},
  };
  for (const Case& c : cases) {
    // Otherwise a message from an earlier case could satisfy the check for this one.
    log.Clear();
    auto sprite = std::dynamic_pointer_cast<Sprite>(LoadSpriteAsset(PngWithText(64, 64, c.key, c.value), "panel", {}));
    ASSERT_NE(sprite, nullptr) << c.value;
    EXPECT_EQ(sprite->border, c.border) << c.value;
    EXPECT_EQ(log.Contains("sprite panel: border \"" + std::string(c.value) + "\" is not four margins inside the image",
                           LogLevel::Error),
              c.logged)
        << c.value;
  }
}

TEST(MediaAssets, ClipLengthComesFromTheData) {
  // 11025 frames at 22050 per second last half a second; counting samples of both channels as
  // frames would give a full second.
  auto clip = std::dynamic_pointer_cast<AudioClip>(LoadClipAsset(Wav(2, 22050, 11025), "battle_win", {}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(MediaAssets, BrokenFilesAreRefusedWithAReason) {
  MemoryLogSink log;
  Bytes truncatedPng = Png(1, 1);
  // Cuts the image off after its width, so the height is missing.
  truncatedPng.resize(20);
  Bytes noFormat = Wav(1, 8000, 10);
  // Offset 12 follows "RIFF", the size and "WAVE", four bytes each.
  noFormat[12] = 'x';  // "fmt " chunk renamed
  EXPECT_EQ(LoadSpriteAsset(truncatedPng, "a", {}), nullptr);
  EXPECT_EQ(LoadSpriteAsset(Png(0, 5), "b", {}), nullptr);
  EXPECT_EQ(LoadClipAsset(Bytes{'R', 'I', 'F', 'F'}, "c", {}), nullptr);
  EXPECT_EQ(LoadClipAsset(noFormat, "d", {}), nullptr);
  EXPECT_TRUE(log.Contains("sprite a: not a PNG image", LogLevel::Error));
  EXPECT_TRUE(log.Contains("sprite b: image size out of range", LogLevel::Error));
  EXPECT_TRUE(log.Contains("clip c: not a WAV file", LogLevel::Error));
  EXPECT_TRUE(log.Contains("clip d: no PCM format or data chunk", LogLevel::Error));
}

TEST(MediaAssets, MaterialReadsItsProperties) {
  testing::EngineFixture e;
  // "_Bad" holds a text where a number belongs, which costs a warning but not the material. The
  // colour has three components, and its alpha is expected to become 1.
  std::string text = R"({"format": "sandbag-material", "version": 1, "shader": "Custom/Dissolve",
    "floats": {"_Threshold": 0.25, "_Bad": "x"}, "colors": {"_Color": [1, 0, 0]}, "textures": {"_MainTex": "Wheel-1"}})";
  auto sprite = LoadSpriteAsset(Png(8, 8), "Wheel-1", {});
  // Captures the sprite by reference, so the sprite must outlive the resolver; names other than
  // "Wheel-1" resolve to null.
  AssetResolver resolver = [&](std::string_view name) { return name == "Wheel-1" ? sprite : nullptr; };
  auto material =
      std::dynamic_pointer_cast<Material>(LoadMaterialAsset(Bytes(text.begin(), text.end()), "dissolve", resolver));
  ASSERT_NE(material, nullptr);
  EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), 0.25f);
  EXPECT_EQ(material->GetColor("_Color"), Color(1, 0, 0, 1));
  EXPECT_NE(material->GetTexture("_MainTex"), nullptr);
  EXPECT_TRUE(e.log.Contains("property _Bad has the wrong kind", LogLevel::Warning));
}

}  // namespace
}  // namespace engine

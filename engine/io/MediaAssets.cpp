/*
 * Turns the raw bytes of a PNG, a WAV or a JSON material into an engine asset, reading headers and
 * properties but decoding no pixels or samples. The two binary loaders check the signature, then
 * walk the file chunk by chunk with the byte readers and Tag, testing lengths against the payload
 * before they step on. A payload that is not of the expected format is logged through Refuse and
 * gives null. Smaller faults, such as a bad border or one bad material property, are logged and
 * the asset is still made without that part.
 */
#include "engine/io/MediaAssets.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The caller must have checked that four bytes follow `at`. Each byte is widened before its shift,
// because a plain byte promotes to a signed int and 0x80 << 24 does not fit one. Bytes 00 00 01 00
// give 256.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (std::uint32_t{bytes[at + 1]} << 8) | (std::uint32_t{bytes[at + 2]} << 16) |
         (std::uint32_t{bytes[at + 3]} << 24);
}

std::uint16_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The array holds four letters and the closing NUL, which is not compared. A tag that would run
// past the end counts as no match.
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

std::shared_ptr<Asset> Refuse(const std::string& name, const char* kind, const std::string& why) {
  Debug::LogError(std::string(kind) + " " + name + ": " + why);
  return nullptr;
}

// The sliced margins an image names in its "border" text chunk: "left bottom right top", in pixels. None
// without the chunk; a chunk that is not four margins inside the image is logged and drawn without them.
Vector4 SpriteBorder(std::span<const std::uint8_t> png, const std::string& name, float width, float height) {
  // The length is given because the NUL that ends the keyword is part of the match; without it the
  // view would stop at "border" and also match longer keywords.
  static constexpr std::string_view kKey("border\0", 7);
  // Chunks start after the 8-byte signature: a length, a type, the body and a checksum, 12 bytes
  // besides the body. An IHDR at 8 with 13 bytes of body puts the next chunk at 16 + 13 + 4 = 33.
  // The loop condition also keeps the subtraction below from wrapping, as body + 4 equals at + 12.
  for (std::size_t at = 8; at + 12 <= png.size() && !Tag(png, at + 4, "IEND");) {
    const std::size_t length = BigEndian32(png, at), body = at + 8;
    if (length > png.size() - body - 4) break;  // a truncated file has no more chunks to read
    const std::string_view text(reinterpret_cast<const char*>(png.data() + body), length);
    if (Tag(png, at + 4, "tEXt") && text.starts_with(kKey)) {
      std::istringstream in{std::string(text.substr(kKey.size()))};
      float left = -1, bottom = -1, right = -1, top = -1;
      std::string rest;
      // The extra read must fail, so a fifth word spoils the border. In an image 32 wide, left 8
      // and right 8 pass, while 20 and 20 add up to 40 and are refused.
      const bool four = static_cast<bool>(in >> left >> bottom >> right >> top) && !(in >> rest);
      if (four && std::min({left, bottom, right, top}) >= 0 && left + right <= width && bottom + top <= height) {
        return Vector4(left, bottom, right, top);
      }
      Debug::LogError("sprite " + name + ": border \"" + std::string(text.substr(kKey.size())) +
                      "\" is not four margins inside the image; drawn without them");
      return {};
    }
    at = body + length + 4;
  }
  return {};
}

}  // namespace

std::shared_ptr<Asset> LoadSpriteAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                       const AssetResolver&) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach just past the width at 16 and the height at 20, so both can be read unchecked
  // once IHDR is known to be the first chunk.
  if (payload.size() < 24 || !std::equal(kSignature, kSignature + 8, payload.begin()) || !Tag(payload, 12, "IHDR")) {
    return Refuse(name, "sprite", "not a PNG image");
  }
  std::uint32_t width = BigEndian32(payload, 16), height = BigEndian32(payload, 20);
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    return Refuse(name, "sprite", "image size out of range");
  }
  auto texture = std::make_shared<Texture>(name, static_cast<int>(width), static_cast<int>(height));
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  auto sprite = std::make_shared<Sprite>(name, texture, Rect(0, 0, w, h));
  sprite->border = SpriteBorder(payload, name, w, h);
  return sprite;
}

std::shared_ptr<Asset> LoadClipAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                     const AssetResolver&) {
  if (payload.size() < 12 || !Tag(payload, 0, "RIFF") || !Tag(payload, 8, "WAVE")) {
    return Refuse(name, "clip", "not a WAV file");
  }
  int channels = 0, frequency = 0, bits = 0;
  std::uint32_t dataBytes = 0;
  bool haveData = false;
  // RIFF chunks follow the 12-byte header: a four-letter id, a little-endian size, then the body.
  // Format and data are collected in whichever order they come and judged after the loop.
  for (std::size_t at = 12; at + 8 <= payload.size();) {
    std::uint32_t size = LittleEndian32(payload, at + 4);
    std::size_t body = at + 8;
    if (Tag(payload, at, "fmt ") && body + 16 <= payload.size()) {
      channels = LittleEndian16(payload, body + 2);
      frequency = static_cast<int>(LittleEndian32(payload, body + 4));
      bits = LittleEndian16(payload, body + 14);
    } else if (Tag(payload, at, "data")) {
      // A truncated file plays what it holds.
      dataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(size, payload.size() - body));
      haveData = true;
    }
    if (size > payload.size() - body) break;
    // Bodies are padded to an even length that the size leaves out: a body of 5 bytes is followed
    // by one pad byte.
    at = body + size + (size & 1);
  }
  // Whole, positive bytes per sample also keep the divisor below from being zero. A rate too large
  // for an int has turned negative and is refused here.
  if (channels <= 0 || frequency <= 0 || bits <= 0 || bits % 8 != 0 || !haveData) {
    return Refuse(name, "clip", "no PCM format or data chunk");
  }
  // One sample spans all channels: 176400 bytes of 16-bit stereo are 176400 / (2 * 2) = 44100
  // samples.
  int samples = static_cast<int>(dataBytes / static_cast<std::uint32_t>(channels * (bits / 8)));
  return AudioClip::Create(name, samples, channels, frequency, false);
}

std::shared_ptr<Asset> LoadMaterialAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                         const AssetResolver& resolver) {
  using nlohmann::json;
  // With exceptions turned off, malformed text gives a discarded value, which is tested next.
  json document = json::parse(payload.begin(), payload.end(), nullptr, false);
  if (document.is_discarded() || !document.is_object() || document.value("format", "") != "sandbag-material") {
    return Refuse(name, "material", "not a material file");
  }
  if (document.value("version", 0) != 1) return Refuse(name, "material", "unsupported version");
  auto material = std::make_shared<Material>(name, document.value("shader", std::string()));
  auto warn = [&](const std::string& property) {
    Debug::LogWarning("material " + name + ": property " + property + " has the wrong kind; left out");
  };
  // A named copy, because items() refers to the object it walks and a temporary would be gone
  // before the loop body ran. A missing section becomes an empty object, so the loop does nothing.
  const json floats = document.value("floats", json::object());
  for (auto& [property, value] : floats.items()) {
    if (value.is_number()) {
      material->SetFloat(property, value.get<float>());
    } else {
      warn(property);
    }
  }
  const json colors = document.value("colors", json::object());
  for (auto& [property, value] : colors.items()) {
    // Three numbers or four; with three, as in [1, 0.5, 0], alpha becomes 1.
    bool ok = value.is_array() && (value.size() == 3 || value.size() == 4);
    for (std::size_t i = 0; ok && i < value.size(); ++i) ok = value[i].is_number();
    if (!ok) {
      warn(property);
      continue;
    }
    material->SetColor(property, Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                       value.size() == 4 ? value[3].get<float>() : 1.0f));
  }
  const json textures = document.value("textures", json::object());
  for (auto& [property, value] : textures.items()) {
    std::shared_ptr<Asset> asset = value.is_string() && resolver ? resolver(value.get<std::string>()) : nullptr;
    std::shared_ptr<Texture> texture = std::dynamic_pointer_cast<Texture>(asset);
    // A PNG loaded by LoadSpriteAsset arrives as a sprite, so its texture is taken out. A value
    // that is no string, an absent resolver and an asset of another kind all leave the texture
    // null and end in the same warning.
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) texture = sprite->texture;
    if (!texture) {
      warn(property);
      continue;
    }
    material->SetTexture(property, std::move(texture));
  }
  return material;
}

}  // namespace engine

#pragma once
// Loaders of the media kinds a bundle carries: sprites from PNG files, clips
// from WAV files, materials from JSON. Headless, only what the game reads is
// kept: an image's size, a clip's length, a material's properties.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/io/Template.h"

namespace engine {

// A sprite covering the whole image, on a texture of the image's size, with the sliced margins its "border"
// text chunk names ("left bottom right top" in pixels).
std::shared_ptr<Asset> LoadSpriteAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                       const AssetResolver& resolver);
// A clip of the file's sample count, channels and rate (PCM WAV).
std::shared_ptr<Asset> LoadClipAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                     const AssetResolver& resolver);
// {"format": "sandbag-material", "version": 1, "shader": "Unlit/Texture",
//  "floats": {"_Threshold": 0}, "colors": {"_Color": [1, 1, 1, 1]}, "textures": {"_MainTex": "asset name"}}
std::shared_ptr<Asset> LoadMaterialAsset(std::span<const std::uint8_t> payload, const std::string& name,
                                         const AssetResolver& resolver);

}  // namespace engine

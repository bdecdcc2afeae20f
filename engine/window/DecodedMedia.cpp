/*
 * Decodes PNG pictures and WAV clips as their assets load, and keeps the results until they are
 * asked for. Install wraps the plain loaders so that a load also decodes and stores the data by
 * instance id; Uninstall puts the plain loaders back and empties the store. Pictures are handed
 * over once, by TakePixels, while FindSamples shares a clip's samples again and again. A single
 * lock guards both maps.
 */
#include "engine/window/DecodedMedia.h"

#include <cstring>
#include <map>
#include <mutex>

#include <SDL.h>
#include <png.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/io/AssetKinds.h"
#include "engine/io/MediaAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The weak pointer lets an asset die while its data is still stored; Sweep then finds it expired.
template <class Asset, class Data>
struct Kept {
  std::weak_ptr<Asset> asset;
  Data data;
};

// Loaders may run off the main thread while a bundle loads; the mixer reads clips from its own.
struct Store {
  std::mutex lock;
  std::map<int, Kept<Texture, DecodedMedia::Pixels>> pixels;  // by the texture's instance id
  std::map<int, Kept<AudioClip, std::shared_ptr<const DecodedMedia::Samples>>> samples;
};

// A local static is built once even if several loading threads arrive first together.
Store& TheStore() {
  static Store store;
  return store;
}

void Undecoded(const char* kind, const std::string& name, const std::string& why, const char* fallback) {
  Debug::LogWarning(std::string("window: ") + kind + " " + name + " does not decode (" + why + "); " + fallback);
}

}  // namespace

std::optional<DecodedMedia::Pixels> DecodedMedia::DecodePng(std::span<const std::uint8_t> payload,
                                                             const std::string& name) {
  png_image image{};
  // libpng checks this field before reading, so it has to be set first.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, payload.data(), payload.size())) {
    Undecoded("picture", name, image.message, "drawn as a placeholder");
    png_image_free(&image);
    return std::nullopt;
  }
  // Has libpng convert other kinds of PNG to four bytes per pixel. It must precede the size
  // macros, which read the format: a picture 2 wide and 3 high has rows of 8 bytes and 24 in all.
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels;
  pixels.width = static_cast<int>(image.width);
  pixels.height = static_cast<int>(image.height);
  pixels.rgba.resize(PNG_IMAGE_SIZE(image));
  // A negative stride writes the rows bottom first.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), stride, nullptr)) {
    Undecoded("picture", name, image.message, "drawn as a placeholder");
    png_image_free(&image);
    return std::nullopt;
  }
  return pixels;
}

std::shared_ptr<const DecodedMedia::Samples> DecodedMedia::DecodeWav(std::span<const std::uint8_t> payload,
                                                                     const std::string& name, int frequency) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* source = SDL_RWFromConstMem(payload.data(), static_cast<int>(payload.size()));
  // The argument 1 makes SDL close the source, on failure too, so no path here closes it.
  if (!source || !SDL_LoadWAV_RW(source, 1, &format, &buffer, &bytes)) {
    Undecoded("clip", name, SDL_GetError(), "it plays silent");
    return nullptr;
  }
  SDL_AudioCVT convert;
  // The target is stereo floats at the given rate. A result of 0 means the data already has that
  // form, so only negative values are errors.
  if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, 2, frequency) < 0) {
    SDL_FreeWAV(buffer);
    Undecoded("clip", name, SDL_GetError(), "it plays silent");
    return nullptr;
  }
  // SDL converts in place, and the data can grow on the way: 1000 bytes with a len_mult of 4 need
  // 4000.
  std::vector<std::uint8_t> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(convert.len_mult));
  std::copy(buffer, buffer + bytes, work.begin());
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(bytes);
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
    Undecoded("clip", name, SDL_GetError(), "it plays silent");
    return nullptr;
  }
  auto samples = std::make_shared<Samples>();
  // len_cvt is the length after a conversion; without one, len holds. 8000 bytes give 2000 floats,
  // or 1000 stereo frames.
  const std::size_t floats = static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len) / sizeof(float);
  samples->frames.resize(floats);
  std::memcpy(samples->frames.data(), work.data(), floats * sizeof(float));
  return samples;
}

void DecodedMedia::Install(int audioFrequency) {
  AssetKinds::Register("sprite", [](std::span<const std::uint8_t> payload, const std::string& name,
                                    const AssetResolver& resolver) {
    // The plain loader makes the asset, which is returned whether or not decoding works, so a bad
    // picture doesn't fail the load.
    std::shared_ptr<Asset> asset = LoadSpriteAsset(payload, name, resolver);
    auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    if (sprite && sprite->texture) {
      // An empty picture stands for one that did not decode, which is reported once, here.
      Keep(sprite->texture, DecodePng(payload, name).value_or(Pixels{}));
    }
    return asset;
  });
  // Without an output rate there is nothing to convert to, so clips keep the loader they have.
  if (audioFrequency <= 0) return;
  AssetKinds::Register("clip", [audioFrequency](std::span<const std::uint8_t> payload, const std::string& name,
                                                const AssetResolver& resolver) {
    std::shared_ptr<Asset> asset = LoadClipAsset(payload, name, resolver);
    if (auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) {
      // A clip that fails to decode gets no entry, and FindSamples then returns null for it.
      if (auto samples = DecodeWav(payload, name, audioFrequency)) Keep(clip, std::move(samples));
    }
    return asset;
  });
}

void DecodedMedia::Uninstall() {
  AssetKinds::Register("sprite", LoadSpriteAsset);
  AssetKinds::Register("clip", LoadClipAsset);
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  store.pixels.clear();
  store.samples.clear();
}

void DecodedMedia::Keep(const std::shared_ptr<Texture>& texture, Pixels pixels) {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  // Keeping data again under the same id replaces the earlier data; a plain insert would leave the
  // old.
  store.pixels.insert_or_assign(texture->GetInstanceID(), Kept<Texture, Pixels>{texture, std::move(pixels)});
}

void DecodedMedia::Keep(const std::shared_ptr<AudioClip>& clip, std::shared_ptr<const Samples> samples) {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  store.samples.insert_or_assign(clip->GetInstanceID(),
                                 Kept<AudioClip, std::shared_ptr<const Samples>>{clip, std::move(samples)});
}

std::optional<DecodedMedia::Pixels> DecodedMedia::TakePixels(const Texture& texture) {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  auto it = store.pixels.find(texture.GetInstanceID());
  if (it == store.pixels.end()) return std::nullopt;
  // The pixels move to the caller and the entry goes, so a second call for the same texture finds
  // nothing. The empty picture of a failed decode is still returned as a value.
  Pixels pixels = std::move(it->second.data);
  store.pixels.erase(it);
  return pixels;
}

std::shared_ptr<const DecodedMedia::Samples> DecodedMedia::FindSamples(const AudioClip& clip) {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  auto it = store.samples.find(clip.GetInstanceID());
  // The shared pointer is copied under the lock, so the caller's samples live on if the entry is
  // removed right after.
  return it == store.samples.end() ? nullptr : it->second.data;
}

void DecodedMedia::Sweep() {
  Store& store = TheStore();
  std::lock_guard guard(store.lock);
  // This also frees pictures that were never taken before their texture went away.
  std::erase_if(store.pixels, [](const auto& entry) { return entry.second.asset.expired(); });
  std::erase_if(store.samples, [](const auto& entry) { return entry.second.asset.expired(); });
}

}  // namespace engine

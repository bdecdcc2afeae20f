#pragma once
// Pixels of the pictures and samples of the clips the bundles carry, for the
// window's drawing and mixing. Headless the engine keeps only an image's
// size and a clip's length; while a front end runs, the loaders of "sprite"
// and "clip" also decode the payload and keep the result here beside the
// asset, for as long as the asset lives. A payload that does not decode is
// logged with the asset's name; the picture is then drawn as a placeholder
// and the clip stays silent.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class Texture;

class DecodedMedia {
 public:
  // Straight (not premultiplied) 8-bit RGBA, rows bottom first as textures count them.
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };
  // Interleaved stereo float frames at the output's rate.
  struct Samples {
    std::vector<float> frames;
    std::size_t frameCount() const { return frames.size() / 2; }
  };

  // Wraps the engine's loaders of pictures and clips; clips are decoded to `audioFrequency`
  // frames a second, or not at all when it is 0 (a silent run).
  static void Install(int audioFrequency);
  // Puts the engine's own loaders back and forgets what was decoded.
  static void Uninstall();

  // Null, with a log line naming the asset, when the payload is not a PNG image that decodes.
  static std::optional<Pixels> DecodePng(std::span<const std::uint8_t> payload, const std::string& name);
  // Null, logged likewise, when the payload is not a WAV file that decodes.
  static std::shared_ptr<const Samples> DecodeWav(std::span<const std::uint8_t> payload, const std::string& name,
                                                  int frequency);

  static void Keep(const std::shared_ptr<Texture>& texture, Pixels pixels);
  static void Keep(const std::shared_ptr<AudioClip>& clip, std::shared_ptr<const Samples> samples);
  // The pixels of `texture`, handed over once (the caller uploads them); none when it has none, and
  // an empty picture when its file did not decode (already logged).
  static std::optional<Pixels> TakePixels(const Texture& texture);
  static std::shared_ptr<const Samples> FindSamples(const AudioClip& clip);
  // Forgets what belonged to assets that are gone.
  static void Sweep();
};

}  // namespace engine

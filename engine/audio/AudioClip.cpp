/*
 * Builds clips whose sample count, channels and frequency are each raised to at least 1, so
 * length() never divides by zero.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {
int AtLeastOne(int value, const std::string& clip, const char* what) {
  if (value >= 1) return value;
  Debug::LogWarning("AudioClip '" + clip + "': " + what + " " + std::to_string(value) + " is below 1; 1 is used");
  return 1;
}
}  // namespace

// The warnings use the base's `name_`, which is set before these members; the parameter `name` has
// been moved from by then.
AudioClip::AudioClip(std::string name, int samples, int channels, int frequency, bool stream)
    : Asset(std::move(name)),
      samples_(AtLeastOne(samples, name_, "samples")),
      channels_(AtLeastOne(channels, name_, "channels")),
      frequency_(AtLeastOne(frequency, name_, "frequency")),
      stream_(stream) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency, bool stream) {
  return std::make_shared<AudioClip>(std::move(name), samples, channels, frequency, stream);
}

}  // namespace engine

#pragma once
// A sound asset: its sample count, channels and sample rate. Headless a clip
// carries no samples; its length is what sources play for.

#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  AudioClip(std::string name, int samples, int channels, int frequency, bool stream = false);

  // Samples, channels and frequency below 1 are logged and taken as 1.
  // A clip made in code is silent.
  static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency, bool stream);

  int samples() const { return samples_; }  // per channel
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // samples per second
  bool stream() const { return stream_; }
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }  // seconds

 private:
  int samples_, channels_, frequency_;
  bool stream_;
};

}  // namespace engine

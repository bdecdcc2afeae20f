#pragma once
// The speaker: SDL's audio output, fed by a mixer with what the engine's
// audio sources play (their clips and one-shots, volumes, loops and pauses).
// Silent while the listener is paused, while game time stands still, and
// while the window is in the background. Opening fails soft: without an
// audio device one log line says so and the run is silent.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/window/Mixer.h"

namespace engine {

struct SceneContents;

class AudioOutput {
 public:
  static std::unique_ptr<AudioOutput> Open();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int frequency() const { return mixer_->frequency(); }
  // Hands the mixer this frame's sounds.
  void Update(const SceneContents& contents);
  void SetBackground(bool background);
  Mixer& mixer() { return *mixer_; }

  // The sounds `contents` makes now, as the mixer takes them.
  static void Collect(const SceneContents& contents, std::vector<Mixer::Sound>& sounds);

 private:
  AudioOutput() = default;
  static void Pull(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  std::unique_ptr<Mixer> mixer_;  // made once the device's rate is known, before it starts pulling
  std::vector<Mixer::Sound> sounds_;
  bool background_ = false;
};

}  // namespace engine

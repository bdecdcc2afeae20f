#pragma once
// Mixes the sounds the engine's audio sources make into stereo frames. The
// game's frame says which sounds play (a key per sound, its clip's samples,
// where it is, its volume, whether it loops); the output's thread pulls
// mixed frames. A sound keeps its own place between frames, so the output
// plays on smoothly, and jumps only when the game's place for it has drifted
// more than kResyncSeconds away (a seek, or time standing still). A sound
// the game no longer names stops.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/window/DecodedMedia.h"

namespace engine {

class Mixer {
 public:
  static constexpr double kResyncSeconds = 0.15;

  struct Sound {
    std::uint64_t key;  // one per sound: the source and the serial of its start
    std::shared_ptr<const DecodedMedia::Samples> samples;
    double seconds;  // where the game has it
    float volume;    // 0..1
    bool loop;
  };

  explicit Mixer(int frequency) : frequency_(frequency) {}

  // The sounds of this frame; while `paused`, nothing advances and silence is mixed.
  void Update(std::span<const Sound> sounds, bool paused);
  // Mixes `out.size() / 2` stereo frames (called from the output's thread).
  void Mix(std::span<float> out);

  int frequency() const { return frequency_; }
  std::size_t playingCount();

 private:
  struct Voice {
    Sound sound;
    std::size_t frame;  // next frame of the samples to play
    bool seen;
  };

  const int frequency_;
  std::mutex lock_;
  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace engine

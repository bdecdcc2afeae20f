/*
 * Keeps one voice per sound key and adds the voices up into interleaved stereo floats. Update
 * matches the voices to the game's list, while Mix moves them on by the frames it plays from
 * another thread, so voices_ and paused_ are touched only under lock_.
 */
#include "engine/window/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mixer::Update(std::span<const Sound> sounds, bool paused) {
  std::lock_guard guard(lock_);
  paused_ = paused;
  for (Voice& v : voices_) v.seen = false;
  for (const Sound& s : sounds) {
    if (!s.samples || s.samples->frameCount() == 0) continue;
    const auto wanted = static_cast<std::size_t>(std::max(0.0, s.seconds) * frequency_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound.key == s.key; });
    if (it == voices_.end()) {
      voices_.push_back({s, wanted, true});
      continue;
    }
    const std::size_t length = s.samples->frameCount();
    double drift = std::abs(static_cast<double>(it->frame % length) - static_cast<double>(wanted % length));
    // The shorter way round counts: in a loop of 1000 frames, places 990 and 10 are 20 apart, not
    // 980.
    if (s.loop) drift = std::min(drift, static_cast<double>(length) - drift);  // across the loop's seam
    if (it->sound.samples != s.samples || drift > kResyncSeconds * frequency_) it->frame = wanted;
    it->sound = s;
    it->seen = true;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
}

void Mixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard guard(lock_);
  if (paused_) return;
  const std::size_t frames = out.size() / 2;
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.sound.samples->frames;
    const std::size_t length = v.sound.samples->frameCount();
    for (std::size_t i = 0; i < frames; ++i) {
      // A finished sound that does not loop adds nothing more, but its voice stays until Update is
      // no longer given its key.
      if (v.frame >= length) {
        if (!v.sound.loop) break;
        v.frame %= length;
      }
      out[i * 2] += samples[v.frame * 2] * v.sound.volume;
      out[i * 2 + 1] += samples[v.frame * 2 + 1] * v.sound.volume;
      ++v.frame;
    }
  }
  // Clamped only after all voices are added, so a loud sum may still be brought down by a later
  // voice.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

std::size_t Mixer::playingCount() {
  std::lock_guard guard(lock_);
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
    return v.sound.loop || v.frame < v.sound.samples->frameCount();
  }));
}

}  // namespace engine

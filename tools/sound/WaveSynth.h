#pragma once
// Renders a sound recipe to 16-bit mono PCM and wraps it as a WAV file.

#include <cstdint>
#include <vector>

#include "tools/sound/SoundRecipe.h"

namespace sound {

constexpr int kSampleRate = 22050;

// Exactly seconds * rate samples, the mix kept within full scale.
std::vector<std::int16_t> Render(const SoundRecipe& recipe, int rate = kSampleRate);
// A RIFF/WAVE file: one "fmt " chunk (PCM, mono, 16 bits) and one "data" chunk.
std::vector<std::uint8_t> WavFile(const std::vector<std::int16_t>& samples, int rate = kSampleRate);

}  // namespace sound

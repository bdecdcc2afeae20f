/*
 * Turns a recipe into samples and samples into the bytes of a WAV file. Render adds every voice
 * into one float buffer through Mix, then scales and rounds the sum to 16 bits; WavFile puts the
 * header in front. Noise seeds come from a voice's position in the recipe, so reordering voices
 * changes how their noise sounds.
 */
#include "tools/sound/WaveSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

// One noise source per voice, seeded by its place, so every build makes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just below 1; the low bits of such a
    // generator repeat too soon to use.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

float Shape(Wave wave, float phase) {  // phase in 0..1
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi_v<float> * phase);
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2 * phase - 1;
    case Wave::Triangle:
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise:
      break;
  }
  return 0;
}

void Mix(const Voice& voice, std::uint32_t seed, int rate, std::vector<float>& out) {
  auto first = static_cast<std::size_t>(std::max(0.0f, voice.start) * static_cast<float>(rate));
  auto count = static_cast<std::size_t>(voice.length * static_cast<float>(rate));
  Noise noise(seed);
  float phase = 0, low = 0;
  // A short fade at the end so no voice stops with a click.
  const float release = std::min(0.01f, voice.length / 4);
  // A voice running past the end of the clip is cut off there.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float progress = voice.length > 0 ? t / voice.length : 0;
    float hz = voice.fromHz + (voice.toHz - voice.fromHz) * progress;
    float envelope = voice.attack > 0 ? std::min(1.0f, t / voice.attack) : 1.0f;
    // Decay counts from the voice's start, not from the end of its rise, so a slow attack never
    // reaches full gain.
    if (voice.decay > 0) envelope *= std::exp(-voice.decay * t);
    if (release > 0) envelope *= std::min(1.0f, (voice.length - t) / release);
    float value;
    if (voice.wave == Wave::Noise) {
      // One-pole low-pass: the higher the pitch, the brighter the noise.
      float alpha = std::clamp(2 * std::numbers::pi_v<float> * hz / static_cast<float>(rate), 0.0f, 1.0f);
      // At 22050 Hz, alpha reaches 1 from about 3509 Hz up, so brighter settings all give
      // unfiltered noise. Low settings also make it quieter.
      low += alpha * (noise.Next() - low);
      value = low;
    } else {
      // Adding up the phase keeps the wave unbroken while the pitch sweeps; wrapping keeps it in
      // the range Shape expects.
      phase += hz / static_cast<float>(rate);
      phase -= std::floor(phase);
      value = Shape(voice.wave, phase);
    }
    out[first + i] += value * voice.gain * envelope;
  }
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::int16_t> Render(const SoundRecipe& recipe, int rate) {
  std::vector<float> mix(static_cast<std::size_t>(recipe.seconds * static_cast<float>(rate)), 0.0f);
  for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
    Mix(recipe.voices[i], static_cast<std::uint32_t>(i + 1), rate, mix);
  }
  float peak = 0;
  for (float value : mix) peak = std::max(peak, std::abs(value));
  // Only loud mixes are scaled: a peak of 1.8 is halved, one of 0.6 stays as it is.
  float scale = peak > 0.9f ? 0.9f / peak : 1.0f;
  std::vector<std::int16_t> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(),
                 [scale](float value) { return static_cast<std::int16_t>(std::lround(value * scale * 32767.0f)); });
  return samples;
}

std::vector<std::uint8_t> WavFile(const std::vector<std::int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  auto tag = [&bytes](const char* text) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(text[i]));
  };
  tag("RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the "fmt " chunk, 8 for the data
  // header, then the samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(rate) * 2, 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  tag("data");
  PutLittleEndian(bytes, dataBytes, 4);
  for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace sound

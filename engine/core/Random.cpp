#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator(0);
  return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Plain modulo over 64 bits: the bias is far below anything a game can see,
  // and the sequence does not depend on the standard library's distributions.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) << 32) | Generator()();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() { return static_cast<float>(Generator()() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine

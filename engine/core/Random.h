#pragma once
// The one seeded generator of a run, so a seeded run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Lower bound included, upper excluded; `min` when the two are equal or reversed.
  static int Range(int min, int max);
  // Both bounds included.
  static float Range(float min, float max);
  // In [0, 1].
  static float value();

 private:
  static std::mt19937& Generator();
};

}  // namespace engine

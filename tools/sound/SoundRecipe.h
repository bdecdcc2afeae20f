#pragma once
// How one sound clip of the game is made: its length and the voices mixed
// into it. A voice is a tone or a band of noise that sweeps from one pitch to
// another, rises over `attack` seconds and dies away `decay` times a second.

#include <string_view>
#include <vector>

namespace sound {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Voice {
  Wave wave;
  float start;   // seconds into the clip
  float length;  // seconds
  float fromHz;  // pitch at the start (for noise: the brightness)
  float toHz;    // pitch at the end
  float gain;    // 0..1
  float attack;  // seconds to full gain
  float decay;   // exponential fall per second; 0 holds the gain to the end
};

struct SoundRecipe {
  float seconds;
  std::vector<Voice> voices;
};

// The recipe of a clip of the game by its name; none for a name it does not know.
const SoundRecipe* FindRecipe(std::string_view name);

}  // namespace sound

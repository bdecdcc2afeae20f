#pragma once
// Scene-wide lighting settings. Headless they are kept for the game and a
// front end; they are not reset between engines.

#include "engine/core/Color.h"

namespace engine {

enum class AmbientMode { Skybox, Trilight, Flat, Custom };

struct RenderSettings {
  static inline AmbientMode ambientMode = AmbientMode::Skybox;
  static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  static inline float ambientIntensity = 1;
  static inline float reflectionIntensity = 1;  // 0..1
};

}  // namespace engine

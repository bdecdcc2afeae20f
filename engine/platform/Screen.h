#pragma once
// The device screen in pixels, origin bottom-left. 1080 x 1920 (a portrait
// phone) unless the program's options set another size.

#include "engine/core/Rect.h"

namespace engine {

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  // The part of the screen clear of notches and rounded corners.
  static inline Rect safeArea{0, 0, 1080, 1920};
  static inline float dpi = 440;

  // Sets the size; the safe area becomes the whole screen.
  static void Set(int w, int h);
};

}  // namespace engine

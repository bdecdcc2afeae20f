/*
 * Resizes the shared screen and makes the safe area cover all of it.
 */
#include "engine/platform/Screen.h"

namespace engine {

void Screen::Set(int w, int h) {
  width = w;
  height = h;
  safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

}  // namespace engine

/*
 * Fits the phone's screen into the window and converts points and rectangles between the two,
 * flipping y for window positions.
 */
#include "engine/window/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
  Letterbox box;
  // Sizes below 1 become 1, so the scale is never zero and WindowToScreen can divide by it.
  box.screenWidth = std::max(screenWidth, 1);
  box.screenHeight = std::max(screenHeight, 1);
  box.windowWidth = std::max(windowWidth, 1);
  box.windowHeight = std::max(windowHeight, 1);
  // The tighter side decides: 1080 x 1920 in 800 x 960 takes min(0.74, 0.5) = 0.5, leaving bars of
  // (800 - 540) / 2 = 130 at left and right.
  box.scale = std::min(static_cast<float>(box.windowWidth) / static_cast<float>(box.screenWidth),
                       static_cast<float>(box.windowHeight) / static_cast<float>(box.screenHeight));
  box.left = (static_cast<float>(box.windowWidth) - box.scale * static_cast<float>(box.screenWidth)) * 0.5f;
  box.bottom = (static_cast<float>(box.windowHeight) - box.scale * static_cast<float>(box.screenHeight)) * 0.5f;
  return box;
}

Vector2 Letterbox::WindowToScreen(float x, float y) const {
  const float fromBottom = static_cast<float>(windowHeight) - y;
  return {(x - left) / scale, (fromBottom - bottom) / scale};
}

Rect Letterbox::ScreenToViewport(const Rect& screen) const {
  return {left + screen.x * scale, bottom + screen.y * scale, screen.width * scale, screen.height * scale};
}

bool Letterbox::Contains(const Vector2& p) const {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screenWidth) && p.y <= static_cast<float>(screenHeight);
}

}  // namespace engine

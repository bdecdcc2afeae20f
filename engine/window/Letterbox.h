#pragma once
// Where the phone's screen sits in the window: scaled to fit, its aspect kept,
// centred, with bars on the other sides. Screen pixels have their origin at
// the bottom-left (as Screen and the cameras count them); window pixels at
// the top-left (as the window system counts them).

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

struct Letterbox {
  int screenWidth = 1, screenHeight = 1;  // the phone's screen, pixels
  int windowWidth = 1, windowHeight = 1;  // the window's drawable, pixels
  float scale = 1;                        // window pixels per screen pixel
  float left = 0, bottom = 0;             // window pixels from the window's lower-left corner to the screen's

  static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

  // A window position (top-left origin) as a screen position (bottom-left origin).
  Vector2 WindowToScreen(float x, float y) const;
  // A screen rectangle in the window's pixels, counted from the lower-left corner (as GL viewports are).
  Rect ScreenToViewport(const Rect& screen) const;
  // Inside the screen's part of the window.
  bool Contains(const Vector2& screenPoint) const;
};

}  // namespace engine

#pragma once
// The pointer as the game reads it: one touch (multi-touch off), the axes
// "Mouse X" and "Mouse Y", and the mouse-button view of the touch. Tests and
// bots inject touches by screen position; they are processed, and reach the
// UI, in the next frame's input step. Keys (the phone's back key, Escape)
// are injected and reach the game the same way.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The keys the game reads: Escape is the phone's back key; Backspace and Return edit a text field.
enum class KeyCode { Escape, Backspace, Return };

class Input {
 public:
  // Axis units per pixel of pointer movement: the axis reads a tenth of the
  // pixels moved this frame, the scale the game's drag speeds are tuned to.
  static constexpr float kPointerAxisPerPixel = 0.1f;

  // Only one touch is tracked either way; the game turns this off at start-up.
  static inline bool multiTouchEnabled = true;

  static void SimulatePointerDown(const Vector2& screenPosition);
  static void SimulatePointerMove(const Vector2& screenPosition);
  static void SimulatePointerUp(const Vector2& screenPosition);

  // "Mouse X" and "Mouse Y": this frame's pointer movement. Other names log
  // an error once and read 0.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

  static int touchCount();
  // Button 0 is the touch; other buttons are never down.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();

  static void SimulateKeyDown(KeyCode key);
  static void SimulateKeyUp(KeyCode key);
  // Held now; pressed or released in this frame's input step.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Text typed on the keyboard (UTF-8), seen in the next frame's input step.
  static void SimulateTextInput(std::string_view text);
  // The text typed in this frame; empty when none was.
  static const std::string& inputString();
};

}  // namespace engine

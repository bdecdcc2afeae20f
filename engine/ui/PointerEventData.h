#pragma once
// What the event system knows about the pointer when it sends an event:
// positions in screen pixels (origin bottom-left) and the objects it is over,
// pressing and dragging.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// The top-most raycast target under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition;
  int sortingOrder = 0;  // of the canvas that was hit

  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;  // the mouse, or the one touch while multi-touch is off
  InputButton button = InputButton::Left;
  Vector2 position;       // now
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press started
  float clickTime = 0;    // unscaled seconds of the last click
  int clickCount = 0;     // clicks in quick succession
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // object the pointer is over
  Ref<GameObject> pointerPress;     // object that got the press and may get the click
  Ref<GameObject> rawPointerPress;  // raycast target at the press, handler or not
  Ref<GameObject> pointerDrag;      // object that receives the drag
  Ref<GameObject> lastPress;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine

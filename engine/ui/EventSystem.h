#pragma once
// Routes the pointer to the UI. One pointer, as a phone's single touch:
// pressing sends enter and down to what lies under it, moving sends exit and
// enter as it crosses objects and, past the drag threshold, begin drag, drag
// and end drag; lifting sends up, a click when it ends on the pressed object
// without having dragged it away, and exit.
//
// The target is the top-most raycast target under the point: canvases by
// sorting order, then draw (hierarchy) order. Each event goes to the nearest
// object from the target upwards that handles it.
//
// Pointer input queued through Input (or Queue) is processed in the frame's
// input step; ProcessDown/Move/Up act at once. Each engine has one, in its
// UI registry.

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

struct PointerAction {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vector2 position;  // screen pixels
};

class EventSystem {
 public:
  // The current engine's, made on first use.
  static EventSystem* current();
  // Null while the current engine has no UI (or there is no engine).
  static EventSystem* currentOrNull();

  // Pixels the pointer must move from the press before a drag begins.
  int pixelDragThreshold = 10;
  // Raised at every press, before its own events, with the raycast target under it (null over
  // nothing): a focused text field ends its edit at a press elsewhere.
  Event<GameObject*> onPress;

  void Queue(const PointerAction& action) { queued_.push_back(action); }
  void ProcessDown(const Vector2& position);
  void ProcessMove(const Vector2& position);
  void ProcessUp(const Vector2& position);

  // Every raycast target under the point, top-most first.
  void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);
  RaycastResult RaycastTopmost(const Vector2& screenPoint);

  const PointerEventData& pointer() const { return pointer_; }
  bool pressed() const { return pressed_; }
  // Pointer movement of the current frame, screen pixels.
  const Vector2& frameDelta() const { return frameDelta_; }
  bool pressedThisFrame() const { return pressedThisFrame_; }
  bool releasedThisFrame() const { return releasedThisFrame_; }

  // The frame's input step: the queued pointer actions in order.
  void RunInputStep();

 private:
  void MoveTo(const Vector2& position);
  void HandleExitAndEnter(GameObject* newEnter);
  void ProcessDrag();
  GameObject* TopmostObject(const Vector2& screenPoint);

  PointerEventData pointer_;
  std::vector<Ref<GameObject>> hovered_;
  std::vector<PointerAction> queued_;
  std::vector<Graphic*> hits_;  // scratch, kept to save allocations
  bool pressed_ = false;
  bool pressedThisFrame_ = false, releasedThisFrame_ = false;
  Vector2 frameDelta_;
};

}  // namespace engine

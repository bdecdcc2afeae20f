/*
 * Turns queued pointer actions into events on UI objects. Each frame's step brings the canvases up
 * to date, then replays the actions; a press picks the topmost graphic and settles which objects
 * hold the press and a possible drag, and later moves and the release work from that choice.
 * pointer_ carries this state between calls and is also the data handlers receive, so fields are
 * set before the events that need them. hovered_ lists the objects that were sent an enter and are
 * still owed an exit. An action can also be processed directly, without the queue.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StackList.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {
constexpr float kDoubleClickSeconds = 0.3f;

struct Hit {
  Graphic* graphic;
  int sortingOrder;
  bool overlay;  // drawn over everything a camera draws
};

// Top-most first: overlay canvases, higher canvas sorting order, then later in the draw order.
bool DrawnAbove(const Hit& a, const Hit& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return HierarchyOrder::Compare(a.graphic->transform(), b.graphic->transform()) > 0;
}

// Climbs from a, starting with a itself, to the first transform b lies under. Null when either is
// missing or they share no ancestor, and then the exit and enter walks run up to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent()) {
    if (b->transform()->IsChildOf(t)) return t->gameObject();
  }
  return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() { return Engine::Exists() ? &UiRegistry::Get().eventSystem : nullptr; }

EventSystem* EventSystem::currentOrNull() {
  UiRegistry* ui = UiRegistry::Find();
  return ui ? &ui->eventSystem : nullptr;
}

void EventSystem::RunInputStep() {
  frameDelta_ = Vector2::zero;
  // Reset before the early return, so a frame without input reports no movement, press or release.
  pressedThisFrame_ = releasedThisFrame_ = false;
  if (queued_.empty()) return;
  Canvas::ForceUpdateCanvases();  // hit what is on screen now
  std::vector<PointerAction> actions;
  // A handler may queue more input while the loop runs. The swap leaves that for the next step and
  // keeps the vector being walked from growing under it.
  actions.swap(queued_);
  for (const PointerAction& a : actions) {
    switch (a.kind) {
      case PointerAction::Kind::Down:
        ProcessDown(a.position);
        break;
      case PointerAction::Kind::Move:
        ProcessMove(a.position);
        break;
      case PointerAction::Kind::Up:
        ProcessUp(a.position);
        break;
    }
  }
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  std::vector<Hit> hits;
  UiRegistry::Get().raycasters.ForEach([&](GraphicRaycaster* r) {
    hits_.clear();
    r->Raycast(screenPoint, hits_);
    if (hits_.empty()) return;
    Canvas* c = r->canvas();
    int order = c->renderSortingOrder();
    // A canvas without an event camera counts as an overlay and sorts before those that have one.
    bool overlay = c->eventCamera() == nullptr;
    for (Graphic* g : hits_) hits.push_back({g, order, overlay});
  });
  std::sort(hits.begin(), hits.end(), DrawnAbove);
  for (const Hit& h : hits) results.push_back({h.graphic->gameObject(), screenPoint, h.sortingOrder});
}

GameObject* EventSystem::TopmostObject(const Vector2& screenPoint) {
  // Keeps a running best instead of sorting, with the same ordering as RaycastAll, since a single
  // winner is enough here.
  Hit best{nullptr, 0, false};
  UiRegistry::Get().raycasters.ForEach([&](GraphicRaycaster* r) {
    hits_.clear();
    r->Raycast(screenPoint, hits_);
    if (hits_.empty()) return;
    Canvas* c = r->canvas();
    int order = c->renderSortingOrder();
    bool overlay = c->eventCamera() == nullptr;
    for (Graphic* g : hits_) {
      Hit h{g, order, overlay};
      if (!best.graphic || DrawnAbove(h, best)) best = h;
    }
  });
  // Recorded for a miss too, with a null object. ProcessDown copies this as the press raycast, and
  // RaycastTopmost reads its answer from it.
  pointer_.pointerCurrentRaycast = {best.graphic ? best.graphic->gameObject() : nullptr, screenPoint,
                                    best.sortingOrder};
  return best.graphic ? best.graphic->gameObject() : nullptr;
}

RaycastResult EventSystem::RaycastTopmost(const Vector2& screenPoint) {
  TopmostObject(screenPoint);
  return pointer_.pointerCurrentRaycast;
}

// Going from A/B/C to A/D, the common object is A: C and B get exits, D gets an enter, and A hears
// nothing because the pointer never left it. With no new object, everything still in hovered_ gets
// its exit.
void EventSystem::HandleExitAndEnter(GameObject* newEnter) {
  GameObject* oldEnter = pointer_.pointerEnter.get();
  if (!newEnter || !oldEnter) {
    // Exit handlers may move the pointer again: walk a copy, and keep the list's room.
    StackList<Ref<GameObject>, 16> leaving;
    for (const auto& go : hovered_) leaving.push_back(go);
    hovered_.clear();
    for (auto& go : leaving) {
      ExecuteEvents::Execute<PointerExitHandler>(go.get(), pointer_, &PointerExitHandler::OnPointerExit,
                                                 "OnPointerExit");
    }
    if (!newEnter) {
      pointer_.pointerEnter = nullptr;
      return;
    }
  }
  if (oldEnter == newEnter) return;
  GameObject* common = CommonRoot(oldEnter, newEnter);
  if (oldEnter) {
    for (Transform* t = oldEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
      ExecuteEvents::Execute<PointerExitHandler>(t->gameObject(), pointer_, &PointerExitHandler::OnPointerExit,
                                                 "OnPointerExit");
      std::erase_if(hovered_, [&](const Ref<GameObject>& h) { return h == t->gameObject(); });
    }
  }
  // Set before the enter handlers run, so they already find the new object in the event data.
  pointer_.pointerEnter = newEnter;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
    ExecuteEvents::Execute<PointerEnterHandler>(t->gameObject(), pointer_, &PointerEnterHandler::OnPointerEnter,
                                                "OnPointerEnter");
    hovered_.emplace_back(t->gameObject());
  }
}

// delta covers the last move only, while frameDelta_ adds them up: moves from x = 0 to 3 to 7 in
// one frame leave a delta of 4 and a frame delta of 7.
void EventSystem::MoveTo(const Vector2& position) {
  pointer_.delta = position - pointer_.position;
  frameDelta_ += pointer_.delta;
  pointer_.position = position;
}

void EventSystem::ProcessDown(const Vector2& position) {
  if (pressed_) ProcessUp(pointer_.position);  // one pointer: a second press ends the first
  pressed_ = true;
  pressedThisFrame_ = true;
  pointer_.position = position;
  // The position was set directly, not through MoveTo, so the jump from where the last finger
  // lifted does not count as movement.
  pointer_.delta = Vector2::zero;
  pointer_.pointerId = 0;
  GameObject* over = TopmostObject(position);
  onPress.Invoke(over);
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  // Set before any handler of this press runs, so a down or potential-drag handler can clear it to
  // let the drag begin at the first movement.
  pointer_.useDragThreshold = true;
  pointer_.pressPosition = position;
  pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
  HandleExitAndEnter(over);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
      over, pointer_, &PointerDownHandler::OnPointerDown, "OnPointerDown");
  // An object that handles clicks but not presses still becomes the pressed one; otherwise the
  // release would have nothing to match its click handler against.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
  float now = Time::unscaledTime;
  if (pressed && pointer_.lastPress == pressed) {
    // Counted from press to press on the same object: presses at 1.00, 1.20 and 1.60 seconds give
    // counts of 1, 2 and 1.
    pointer_.clickCount = now - pointer_.clickTime < kDoubleClickSeconds ? pointer_.clickCount + 1 : 1;
  } else {
    pointer_.clickCount = 1;
  }
  pointer_.clickTime = now;
  pointer_.pointerPress = pressed;
  pointer_.lastPress = pressed;
  pointer_.rawPointerPress = over;
  GameObject* drag = ExecuteEvents::GetEventHandler<DragHandler>(over);
  // Chosen once at the press, so the drag stays with this object even when the pointer moves off
  // it.
  pointer_.pointerDrag = drag;
  if (drag) {
    ExecuteEvents::Execute<InitializePotentialDragHandler>(
        drag, pointer_, &InitializePotentialDragHandler::OnInitializePotentialDrag, "OnInitializePotentialDrag");
  }
}

void EventSystem::ProcessMove(const Vector2& position) {
  MoveTo(position);
  if (!pressed_) return;  // a lifted finger is nowhere
  // Hover and the current raycast are brought up to date first, so drag handlers see what is under
  // the pointer now.
  HandleExitAndEnter(TopmostObject(position));
  ProcessDrag();
}

void EventSystem::ProcessDrag() {
  GameObject* drag = pointer_.pointerDrag.get();
  if (!drag || !pointer_.IsPointerMoving()) return;
  if (!pointer_.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and just begins the drag.
    if (!pointer_.useDragThreshold ||
        (pointer_.pressPosition - pointer_.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<BeginDragHandler>(drag, pointer_, &BeginDragHandler::OnBeginDrag, "OnBeginDrag");
      pointer_.dragging = true;
    }
  }
  if (!pointer_.dragging) return;
  // Later moves come through here with pointerPress already null, and Execute does nothing for a
  // null object, so the up is sent once. An object that is both pressed and dragged keeps its
  // press and can still be clicked.
  if (pointer_.pointerPress != drag) {
    // The drag took the pointer over: the pressed object is released without a click.
    ExecuteEvents::Execute<PointerUpHandler>(pointer_.pointerPress.get(), pointer_, &PointerUpHandler::OnPointerUp,
                                             "OnPointerUp");
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<DragHandler>(drag, pointer_, &DragHandler::OnDrag, "OnDrag");
}

void EventSystem::ProcessUp(const Vector2& position) {
  if (!pressed_) return;
  // Must come before pressed_ is cleared, as ProcessMove stops early without a press: the last
  // stretch may still begin or continue a drag.
  if (!(position == pointer_.position)) ProcessMove(position);
  pressed_ = false;
  releasedThisFrame_ = true;
  GameObject* over = TopmostObject(position);
  GameObject* pressedObject = pointer_.pointerPress.get();
  ExecuteEvents::Execute<PointerUpHandler>(pressedObject, pointer_, &PointerUpHandler::OnPointerUp, "OnPointerUp");
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
  // Compares handlers, not the graphics hit: pressing a button's label and lifting over its icon
  // both lead up to the button, so it is clicked.
  if (pressedObject && pressedObject == clickHandler && pointer_.eligibleForClick) {
    ExecuteEvents::Execute<PointerClickHandler>(pressedObject, pointer_, &PointerClickHandler::OnPointerClick,
                                                "OnPointerClick");
  }
  pointer_.eligibleForClick = false;
  pointer_.pointerPress = nullptr;
  pointer_.rawPointerPress = nullptr;
  // A press that stayed within the threshold has a drag object but never sent a begin, so it gets
  // no end either.
  if (pointer_.pointerDrag != nullptr && pointer_.dragging) {
    ExecuteEvents::Execute<EndDragHandler>(pointer_.pointerDrag.get(), pointer_, &EndDragHandler::OnEndDrag,
                                           "OnEndDrag");
  }
  pointer_.dragging = false;
  pointer_.pointerDrag = nullptr;
  HandleExitAndEnter(nullptr);  // the finger has left the screen
}

}  // namespace engine

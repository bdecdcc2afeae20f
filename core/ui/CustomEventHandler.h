/*
 * Turns the engine's pointer callbacks and its frame update into calls of replaceable functions,
 * so a screen can react to input without a component class of its own. Each override passes its
 * event to the matching member through one shared helper that skips empty ones.
 */
#pragma once
// Hands every pointer event on its object to the action a mediator set for
// it, and calls `update` once per frame; unset actions ignore their events.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// Each handler base contributes one of the On methods below.
class CustomEventHandler : public engine::Behaviour,
                           public engine::DragHandler,
                           public engine::EndDragHandler,
                           public engine::PointerClickHandler,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler {
 public:
  using PointerAction = std::function<void(engine::PointerEventData&)>;

  // Each action has a single receiver: assigning another replaces it, and assigning nullptr
  // switches the event off.
  PointerAction ActionDrag;
  PointerAction ActionEndDrag;
  PointerAction ActionPointerClick;
  PointerAction ActionPointerDown;
  PointerAction ActionPointerUp;
  PointerAction ActionPointerEnter;
  PointerAction ActionPointerExit;
  // Told apart from the Update override, which calls it, only by its lower-case first letter.
  std::function<void()> update;  // every frame while the object is active

  // The event data goes on by reference, so an action works on the caller's object and can change
  // it.
  void OnDrag(engine::PointerEventData& eventData) override { Invoke(ActionDrag, eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { Invoke(ActionEndDrag, eventData); }
  void OnPointerClick(engine::PointerEventData& eventData) override { Invoke(ActionPointerClick, eventData); }
  void OnPointerDown(engine::PointerEventData& eventData) override { Invoke(ActionPointerDown, eventData); }
  void OnPointerUp(engine::PointerEventData& eventData) override { Invoke(ActionPointerUp, eventData); }
  void OnPointerEnter(engine::PointerEventData& eventData) override { Invoke(ActionPointerEnter, eventData); }
  void OnPointerExit(engine::PointerEventData& eventData) override { Invoke(ActionPointerExit, eventData); }
  void Update() override {
    if (update) update();
  }

 private:
  // Calling an empty std::function throws, hence the test. The action runs in place, not as a
  // copy, so it must not reassign its own member while running.
  static void Invoke(const PointerAction& action, engine::PointerEventData& eventData) {
    if (action) action(eventData);
  }
};

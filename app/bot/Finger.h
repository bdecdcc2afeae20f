#pragma once
// The bot's one finger on the phone's screen: taps on what it sees and a
// press that drags and lifts, all as pointer events at screen pixels queued
// for the coming frame's input step, as a touch reaches the game.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bot {

class Finger {
 public:
  // The screen pixel at the middle of a widget, where the camera that draws its canvas shows it.
  static engine::Vector2 ScreenPoint(const engine::Component& widget);
  // Shown: its object is active in the scene (a button also interactable).
  static bool Sees(const engine::Component* widget);
  static bool Sees(const engine::GameObject* object);

  // Down and up on the widget's middle; lifts a held press first.
  void Tap(const engine::Component& widget);
  void Press(engine::Vector2 at);
  void DragTo(engine::Vector2 at);
  void Lift();

  bool down() const { return down_; }
  engine::Vector2 at() const { return at_; }

 private:
  bool down_ = false;
  engine::Vector2 at_;
};

}  // namespace bot

#pragma once
// The built-in scene "Transition": an empty scene loaded after a battle, so
// the level scene and its objects go while the run's own objects stay.

class TransitionScene {
 public:
  static constexpr const char* kName = "Transition";
  // Makes "Transition" loadable; call once per engine.
  static void Register();
};

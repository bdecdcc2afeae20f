#pragma once
// The built-in scene "Loading": the loading controller with its panels and the
// consent dialog, and the native bridge's object.

class LoadingScene {
 public:
  static constexpr const char* kName = "Loading";
  // Makes "Loading" loadable; call once per engine.
  static void Register();
};

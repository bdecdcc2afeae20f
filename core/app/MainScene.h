#pragma once
// The built-in scene "Main": the object "GameManager", which carries the whole
// run's managers, with its interface camera and main canvas under
// "UICamAndCanvas". The screens' layers are made under that canvas.

namespace engine {
class GameObject;
}

class MainScene {
 public:
  static constexpr const char* kName = "Main";
  static constexpr float kUiCameraDepth = 100;
  static constexpr int kUiLayer = 5;  // "UI"

  // Makes "Main" loadable; call once per engine.
  static void Register();
  // The scene's objects without the GameManager component (which starts the game when it wakes).
  static engine::GameObject* BuildObjects();
};

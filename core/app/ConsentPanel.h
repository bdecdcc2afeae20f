#pragma once
// The consent panel of the loading scene: the dimmed background, the tips
// (title, the consent text with a button over each document name, agree and
// disagree) and a scrolling panel for each document, with the controller
// GamePrivacy and its built-in texts.

namespace engine {
class Transform;
}
class GamePrivacy;

class ConsentPanel {
 public:
  // Builds the panel "obj_privacy" under `parent`, its own overlay canvas on top of the loading screens.
  static GamePrivacy* Build(engine::Transform* parent);
};

#pragma once
// What the bot sees of the interface: the screens shown, the top-most first
// (the higher canvas layer, then the later sibling, is drawn over the rest),
// each found by the component its template's root carries.

#include <vector>

#include "engine/core/GameObject.h"

namespace bot {

class ScreenReader {
 public:
  // The roots of the shown screens, top-most first; empty before the layers exist.
  static std::vector<engine::GameObject*> Shown();

  // The widgets of the shown screen whose root carries `Component`; null when none shows.
  template <class Component>
  static Component* Find() {
    for (engine::GameObject* root : Shown())
      if (auto* found = root->GetComponent<Component>()) return found;
    return nullptr;
  }
};

}  // namespace bot

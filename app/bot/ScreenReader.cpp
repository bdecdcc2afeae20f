/*
 * Lists the screens under the main canvas in two steps: it gathers the active child canvases as
 * layers and sorts them, then walks the children of each layer. The list is built afresh on every
 * call.
 */
#include "app/bot/ScreenReader.h"

#include <algorithm>

#include "core/ui/UIViewManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace bot {

std::vector<engine::GameObject*> ScreenReader::Shown() {
  std::vector<engine::GameObject*> shown;
  // Looked up, not asked of the screen registry: that is made only once the scene "Main" stands.
  engine::GameObject* main = engine::GameObject::Find(UIViewManager::kMainCanvasPath);
  if (main == nullptr || !main->activeInHierarchy()) return shown;
  std::vector<const engine::Canvas*> layers;
  engine::Transform* canvas = main->transform();
  for (int i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject* layer = canvas->GetChild(i)->gameObject();
    if (auto* c = layer->GetComponent<engine::Canvas>(); c != nullptr && layer->activeInHierarchy()) layers.push_back(c);
  }
  // Higher sorting orders come first: layers of 0, 10 and 5 are visited as 10, 5, 0.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  for (const engine::Canvas* layer : layers) {
    engine::Transform* t = layer->transform();
    // Runs backwards because a later sibling is drawn over an earlier one.
    for (int i = t->childCount() - 1; i >= 0; --i) {
      engine::GameObject* root = t->GetChild(i)->gameObject();
      if (root->activeInHierarchy()) shown.push_back(root);
    }
  }
  return shown;
}

}  // namespace bot

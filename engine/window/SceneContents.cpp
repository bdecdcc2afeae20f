/*
 * Rebuilds the frame's lists from the object trees of the loaded scenes and the persistent one.
 * Gather empties the lists, has Visit append to them root by root, and sorts the cameras last. The
 * lists hold plain pointers that own nothing, so they are good only while the objects live.
 */
#include "engine/window/SceneContents.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"

namespace engine {

void SceneContents::Gather(Engine& engine) {
  cameras.clear();
  renderers.clear();
  projectors.clear();
  audioSources.clear();
  for (const auto& scene : engine.scenes()) {
    if (!scene->isLoaded) continue;
    for (GameObject* root : scene->roots) Visit(root);
  }
  for (GameObject* root : engine.persistentScene().roots) Visit(root);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
    // Cameras with a target texture go first, so a later camera can show this frame's picture.
    // Equal depths keep the walk's order.
    if (aTexture != bTexture) return aTexture;
    return a->depth < b->depth;
  });
}

void SceneContents::Visit(GameObject* root) {
  stack_.clear();
  stack_.push_back(root);
  while (!stack_.empty()) {
    GameObject* go = stack_.back();
    stack_.pop_back();
    // Skipping an object here also skips everything below it, since its children are never pushed.
    if (!go || !go->activeInHierarchy() || go->IsPrototype()) continue;
    for (const auto& component : go->components()) {
      Component* c = component.get();
      if (auto* renderer = dynamic_cast<Renderer*>(c)) {
        if (renderer->enabled()) renderers.push_back(renderer);
      } else if (auto* camera = dynamic_cast<Camera*>(c)) {
        if (camera->enabled()) cameras.push_back(camera);
      } else if (auto* projector = dynamic_cast<Projector*>(c)) {
        if (projector->enabled()) projectors.push_back(projector);
      } else if (auto* source = dynamic_cast<AudioSource*>(c)) {
        if (source->enabled()) audioSources.push_back(source);
      }
    }
    const auto& children = go->transform()->children();
    // Pushed last to first, so the first child is popped first and the walk runs in hierarchy
    // order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back((*it)->gameObject());
  }
}

}  // namespace engine

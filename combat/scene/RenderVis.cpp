#include "combat/scene/RenderVis.h"

#include "combat/scene/ShadowManager.h"

namespace {

// Every renderer of type T below `root`, shown or not: a part hidden at creation still casts once shown.
template <class T>
std::vector<engine::Ref<T>> RenderersBelow(const engine::Component& root) {
  std::vector<engine::Ref<T>> found;
  for (T* renderer : root.GetComponentsInChildren<T>(true)) found.emplace_back(renderer);
  return found;
}

}  // namespace

void RenderVis::Awake() {
  ModelRender = RenderersBelow<engine::SkinnedMeshRenderer>(*this);
  if (isAutoAdd) {
    InitCollectRender();
    ShadowManager::Instance().AddRenderVis(this);
  }
  if (isPlayerAutoAdd) {
    InitCollectRender();
    ShadowManager::Instance().AddPlayerRenderVis(this);
  }
}

void RenderVis::InitCollectRender() { GunRender = RenderersBelow<engine::MeshRenderer>(*this); }

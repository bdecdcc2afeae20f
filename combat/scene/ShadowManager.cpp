/*
 * Keeps two independent lists with the same rules, one per projector. Destroyed entries stay
 * listed until the matching check method runs.
 */
#include "combat/scene/ShadowManager.h"

#include <algorithm>

namespace {

// Null is ignored; duplicates are recognised by address, with a linear search.
void AddOnce(std::vector<engine::Ref<RenderVis>>& list, RenderVis* vis) {
  if (!vis) return;
  if (std::find_if(list.begin(), list.end(), [vis](const engine::Ref<RenderVis>& r) { return r.get() == vis; }) ==
      list.end())
    list.emplace_back(vis);
}

void DropDestroyed(std::vector<engine::Ref<RenderVis>>& list) {
  // A Ref to a destroyed object compares equal to null.
  std::erase_if(list, [](const engine::Ref<RenderVis>& r) { return r == nullptr; });
}

}  // namespace

void ShadowManager::AddRenderVis(RenderVis* vis) { AddOnce(RenderVisList, vis); }
void ShadowManager::AddPlayerRenderVis(RenderVis* vis) { AddOnce(PlayerRenderVisList, vis); }
void ShadowManager::CheckRemoveItem() { DropDestroyed(RenderVisList); }
void ShadowManager::CheckPlayerRemoveItem() { DropDestroyed(PlayerRenderVisList); }

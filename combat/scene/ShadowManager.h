#pragma once
// The objects that registered themselves for a projector shadow: those the
// scene's projector draws and those the player's draws, each once. Entries
// whose object has been destroyed are dropped when met.

#include <vector>

#include "combat/scene/RenderVis.h"
#include "core/framework/Singleton.h"

class ShadowManager : public Singleton<ShadowManager> {
 public:
  // Adds unless already listed.
  void AddRenderVis(RenderVis* vis);
  void AddPlayerRenderVis(RenderVis* vis);
  // Drops the entries whose object has been destroyed.
  void CheckRemoveItem();
  void CheckPlayerRemoveItem();

  std::vector<engine::Ref<RenderVis>> RenderVisList;
  std::vector<engine::Ref<RenderVis>> PlayerRenderVisList;

 private:
  friend class Singleton<ShadowManager>;
  ShadowManager() = default;
};

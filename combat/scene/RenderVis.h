#pragma once
// The renderers of a character or object that a projector shadow draws, and
// the collider whose bounds decide whether it is in the shadow camera's view.
// On creation it gathers the skinned meshes below it (the body); with
// isAutoAdd or isPlayerAutoAdd it also gathers the plain meshes (guns, props)
// and registers with the scene's or the player's projector.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

class RenderVis : public engine::Behaviour {
 public:
  // The plain meshes below it again: the player's guns are attached after its creation.
  void InitCollectRender();

  void Awake() override;

  void Reflect(engine::Fields& f) override {
    f("collider", collider);
    f("isAutoAdd", isAutoAdd);
    f("isPlayerAutoAdd", isPlayerAutoAdd);
  }

  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> ModelRender;
  std::vector<engine::Ref<engine::MeshRenderer>> GunRender;
  engine::Ref<engine::Collider> collider;
  bool isAutoAdd = false;        // drawn by the scene's projector
  bool isPlayerAutoAdd = false;  // drawn by the player's projector
};

#pragma once
// A projected shadow: every frame it records the silhouettes of the
// characters it is responsible for into a small one-channel texture, seen
// from its own point of view, and projects that texture onto the ground
// ("Plane"). A level has two: the scene's own, which draws the enemies and the
// registered scene objects, and the player's, which follows the player and
// draws the player's body, guns and registered player objects (or, while no
// player exists, what the scene's draws).
//
// Each projector draws with its own copy of its material, so the two never
// show each other's texture.

#include <array>
#include <memory>
#include <vector>

#include "combat/scene/RenderVis.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"

class EnemyEnity;

class ProjectorShadow : public engine::Behaviour {
 public:
  static constexpr float kPlayerSize = 6;  // orthographic half-size of the player's projector, metres
  static constexpr float kSceneSize = 9;
  static constexpr float kFollowBack = 50;  // metres behind the followed object, along the projector's view
  static constexpr const char* kCasterShader = "ProjectorShadow/ShadowCaster";
  static constexpr const char* kReceiverShader = "ProjectorShadow/ShadowReceiver";

  // Re-records this frame's silhouettes.
  void FillCommandBuffer();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("IsPlayerShadowProject", IsPlayerShadowProject);
    f("mRenderTexSize", mRenderTexSize);
  }

  bool IsPlayerShadowProject = false;
  float mProjectorSize = kSceneSize;
  int mRenderTexSize = 1024;     // pixels a side
  int mLayerIgnoreReceiver = 0;  // every layer but "Plane"
  engine::Ref<engine::Transform> mFollowObj;
  engine::Ref<engine::Projector> mProjector;
  engine::Ref<engine::Camera> mShadowCam;
  std::shared_ptr<engine::RenderTexture> mShadowRT;
  std::shared_ptr<engine::CommandBuffer> mCommandBuf;
  std::shared_ptr<engine::Material> mReplaceMat;  // the silhouette
  std::vector<EnemyEnity*> listgo;                // this frame's enemies; only read while filling

 private:
  using Planes = std::array<engine::Plane, 6>;

  // The camera draws only the command buffer, attached before the opaque image effects.
  void SwitchCommandBuffer();
  void DrawPlayer(const Planes& planes);
  // The enemies of every pool of the enemy manager that show, may cast and are in view.
  void DrawEnemies(const Planes& planes);
  void DrawListed(std::vector<engine::Ref<RenderVis>>& list, const Planes& planes);
  // Each sub-mesh of an enabled, active body renderer.
  void DrawModel(engine::SkinnedMeshRenderer& renderer);
};

/*
 * Pairs a camera and a projector on one object: the camera renders the characters' silhouettes
 * into mShadowRT, and the projector's material reads that texture. Start builds both and the
 * command buffer between them. Update refills the buffer with draw calls before the camera
 * renders, and LateUpdate then moves the object, and so both the camera and the projector, to the
 * followed target. OnDestroy detaches the buffer and gives the texture back.
 */
#include "combat/scene/ProjectorShadow.h"

#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/ShadowManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Shader.h"

namespace {

// An enabled renderer on an inactive object is not visible, so both conditions are needed for a
// shadow to match what is seen.
bool Shows(const engine::Renderer& renderer) {
  return renderer.enabled() && renderer.gameObject()->activeInHierarchy();
}

}  // namespace

void ProjectorShadow::Start() {
  mProjectorSize = IsPlayerShadowProject ? kPlayerSize : kSceneSize;
  // GetMask yields the bit of "Plane"; inverting it makes the projector ignore all other layers,
  // so the characters do not receive the shadow.
  mLayerIgnoreReceiver = ~engine::LayerMask::GetMask({"Plane"});

  engine::RenderTextureDescriptor descriptor{mRenderTexSize, mRenderTexSize, 0, engine::RenderTextureFormat::R8, 1};
  mShadowRT = engine::RenderTexture::GetTemporary(descriptor);
  mShadowRT->SetName("ShadowRT");
  mShadowRT->filterMode = engine::FilterMode::Bilinear;
  mShadowRT->wrapMode = engine::TextureWrapMode::Clamp;

  mProjector = GetComponent<engine::Projector>();
  if (!mProjector) {
    engine::Debug::LogError("ProjectorShadow " + gameObject()->name() + ": no Projector on the object; no shadow");
    // A projector is added even after the error, so the set-up below and later frames have a valid
    // one to work with.
    mProjector = gameObject()->AddComponent<engine::Projector>();
  }
  mProjector->orthographic = true;
  mProjector->orthographicSize = mProjectorSize;
  mProjector->ignoreLayers = mLayerIgnoreReceiver;
  if (mProjector->material) {
    mProjector->material = std::make_shared<engine::Material>(*mProjector->material);
  } else {
    engine::Debug::LogWarning("ProjectorShadow " + gameObject()->name() + ": the projector has no material; using " +
                              kReceiverShader);
    mProjector->material = std::make_shared<engine::Material>(engine::Shader::Find(kReceiverShader));
  }
  mProjector->material->SetTexture("_ShadowTex", mShadowRT);

  mShadowCam = gameObject()->AddComponent<engine::Camera>();
  mShadowCam->clearFlags = engine::CameraClearFlags::SolidColor;
  mShadowCam->backgroundColor = engine::Color::black;
  mShadowCam->orthographic = true;
  // Half-size and clip planes equal the projector's, so a silhouette lands on the ground where the
  // camera saw it; change them together.
  mShadowCam->orthographicSize = mProjectorSize;
  // Cameras render in order of rising depth, so the low value has the texture filled before
  // cameras of higher depth draw the ground that shows it.
  mShadowCam->depth = -100;
  mShadowCam->nearClipPlane = mProjector->nearClipPlane;
  mShadowCam->farClipPlane = mProjector->farClipPlane;
  mShadowCam->targetTexture = mShadowRT;
  mShadowCam->allowMSAA = false;
  mShadowCam->allowHDR = false;
  // Has to come after the camera is created, since it configures mShadowCam.
  SwitchCommandBuffer();
}

void ProjectorShadow::SwitchCommandBuffer() {
  // With an empty mask the camera draws no scene objects by itself; the silhouettes come from the
  // command buffer alone.
  mShadowCam->cullingMask = 0;
  mShadowCam->RemoveAllCommandBuffers();
  mCommandBuf = std::make_shared<engine::CommandBuffer>();
  mCommandBuf->name = "ProjectorShadow";
  mShadowCam->AddCommandBuffer(engine::CameraEvent::BeforeImageEffectsOpaque, mCommandBuf);
  if (!mReplaceMat) mReplaceMat = std::make_shared<engine::Material>(engine::Shader::Find(kCasterShader));
}

void ProjectorShadow::Update() { FillCommandBuffer(); }

void ProjectorShadow::FillCommandBuffer() {
  if (!mCommandBuf || !mShadowCam) return;
  // Recorded commands stay in the buffer until cleared, so without this the draws of earlier
  // frames would pile up.
  mCommandBuf->Clear();
  Planes planes = engine::GeometryUtility::CalculateFrustumPlanes(*mShadowCam);
  if (IsPlayerShadowProject && PlayerManager::Instance().playerEnity) {
    DrawPlayer(planes);
    return;
  }
  DrawEnemies(planes);
  ShadowManager::Instance().CheckRemoveItem();
  DrawListed(ShadowManager::Instance().RenderVisList, planes);
}

void ProjectorShadow::DrawEnemies(const Planes& planes) {
  // Holds raw pointers, so it is rebuilt from the pools on each fill and not relied on across
  // frames.
  listgo.clear();
  for (const auto& [name, pool] : EnemyManager::Instance().GetEnemyPool())
    for (const auto& enemy : pool.Items())
      if (enemy) listgo.push_back(enemy.get());
  for (EnemyEnity* enemy : listgo) {
    if (!enemy->gameObject()->activeInHierarchy() || !enemy->IsShowShadow) continue;
    RenderVis* vis = enemy->renderVis.get();
    // The collider's bounds stand for the whole enemy in the view test; an enemy without a
    // collider casts no shadow here.
    if (!vis || !vis->collider || !engine::GeometryUtility::TestPlanesAABB(planes, vis->collider->bounds())) continue;
    for (const auto& model : vis->ModelRender)
      if (model && Shows(*model)) DrawModel(*model);
  }
}

// A draw call with an index covers a single sub-mesh, so a mesh with three needs indices 0, 1 and
// 2. With no mesh or no sub-meshes, one call without an index is recorded instead.
void ProjectorShadow::DrawModel(engine::SkinnedMeshRenderer& renderer) {
  int subMeshes = renderer.sharedMesh ? renderer.sharedMesh->subMeshCount : 0;
  if (subMeshes <= 0) {
    mCommandBuf->DrawRenderer(&renderer, mReplaceMat);
    return;
  }
  for (int i = 0; i < subMeshes; ++i) mCommandBuf->DrawRenderer(&renderer, mReplaceMat, i);
}

// The body and guns skip the view test; the planes serve only the registered objects. A hidden
// body or an empty ModelRender ends the method early, and those objects are then not drawn either.
void ProjectorShadow::DrawPlayer(const Planes& planes) {
  engine::GameObject* body = PlayerManager::Instance().playerEnity->gameObject();
  if (!body->activeInHierarchy()) return;
  RenderVis* vis = body->GetComponent<RenderVis>();
  if (!vis || vis->ModelRender.empty()) return;
  for (const auto& model : vis->ModelRender)
    if (model && Shows(*model)) DrawModel(*model);
  for (const auto& gun : vis->GunRender)
    if (gun && Shows(*gun)) mCommandBuf->DrawRenderer(gun.get(), mReplaceMat);
  ShadowManager::Instance().CheckPlayerRemoveItem();
  DrawListed(ShadowManager::Instance().PlayerRenderVisList, planes);
}

// Activity is checked once, on the entry's own object; its renderers then need only be enabled.
// Entries without a collider are passed over, since they have no bounds to test.
void ProjectorShadow::DrawListed(std::vector<engine::Ref<RenderVis>>& list, const Planes& planes) {
  for (const auto& entry : list) {
    if (!entry || !entry->gameObject()->activeInHierarchy() || !entry->collider) continue;
    if (!engine::GeometryUtility::TestPlanesAABB(planes, entry->collider->bounds())) continue;
    for (const auto& model : entry->ModelRender)
      if (model && model->enabled()) mCommandBuf->DrawRenderer(model.get(), mReplaceMat);
    for (const auto& gun : entry->GunRender)
      if (gun && gun->enabled()) mCommandBuf->DrawRenderer(gun.get(), mReplaceMat);
  }
}

void ProjectorShadow::LateUpdate() {
  // Backing off along the view direction keeps the target centred: looking straight down at a
  // target at height 0 puts the object at height 50.
  if (mFollowObj) transform()->SetPosition(mFollowObj->position() - transform()->forward() * kFollowBack);
}

void ProjectorShadow::OnDestroy() {
  // The camera lets go of the buffer before the texture it renders into is returned to the shared
  // pool.
  if (mShadowCam) mShadowCam->RemoveAllCommandBuffers();
  engine::RenderTexture::ReleaseTemporary(mShadowRT);
  mShadowRT.reset();
}

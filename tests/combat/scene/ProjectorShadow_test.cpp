/*
 * Checks how a projector shadow sets up its camera, texture and materials, and which renderers it
 * puts in its command buffer each frame. The scene's projector draws the objects registered in
 * ShadowManager and the pooled enemies, while the player's projector draws the player and a
 * registered list of its own. The tests build projectors and characters by hand, run frames and
 * then count or inspect the recorded draw commands. PlayerManager and ShadowManager are
 * singletons, so the fixture clears what the tests leave in them.
 */
#include "combat/scene/ProjectorShadow.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/ShadowManager.h"
#include "core/app/GameSetup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "support/EngineFixture.h"
#include "tests/combat/enemies/EnemyBattleFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A projector 50 m above the origin looking straight down, as a scene holds it.
class Shadows : public ::testing::Test {
 protected:
  Shadows() {
    RegisterGame();
    // Every projector of the fixture gets this one material, which lets a test show that a
    // projector works on a copy of it.
    sharedMaterial = std::make_shared<engine::Material>("Assets.Project.Materials.ProjectorShadow.mat",
                                                        ProjectorShadow::kReceiverShader);
  }
  // The singletons outlive the test. This body runs before the members are destroyed, so the
  // references are dropped while the engine is still up.
  ~Shadows() override {
    PlayerManager::Instance().playerEnity = nullptr;
    ShadowManager::Instance().RenderVisList.clear();
    ShadowManager::Instance().PlayerRenderVisList.clear();
  }

  ProjectorShadow* MakeProjector(bool player) {
    GameObject* go = GameObject::Create(player ? "PlayerProjectorShadow" : "ProjectorShadow");
    go->transform()->SetPosition({0, 50, 0});
    go->transform()->SetEulerAngles({90, 0, 0});
    auto* projector = go->AddComponent<engine::Projector>();
    projector->nearClipPlane = 0.1f;
    projector->farClipPlane = 100;
    projector->material = sharedMaterial;
    auto* shadow = go->AddComponent<ProjectorShadow>();
    // Has to be set before the first frame, since setup then picks the view size by it: 6 for the
    // player, 9 for the scene.
    shadow->IsPlayerShadowProject = player;
    return shadow;
  }

  // A character at `at` with a body of `subMeshes` sub-meshes, a gun and a 2 m collider.
  RenderVis* MakeCharacter(const std::string& name, Vector3 at, int subMeshes, bool autoAdd, bool playerAutoAdd) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);  // fields first, as a template sets them
    go->transform()->SetPosition(at);
    auto* vis = go->AddComponent<RenderVis>();
    vis->isAutoAdd = autoAdd;
    vis->isPlayerAutoAdd = playerAutoAdd;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 2, 1});
    vis->collider = box;
    // The body is a skinned renderer and the gun a plain one, which is how the tests find them in
    // ModelRender and GunRender. Both exist before the object is switched on, so a component
    // collecting renderers as it wakes finds them.
    auto* body = GameObject::Create("Body", go->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    body->sharedMesh = std::make_shared<engine::Mesh>("body", subMeshes);
    GameObject::Create("Gun", go->transform())->AddComponent<engine::MeshRenderer>();
    go->SetActive(true);
    return vis;
  }

  // Counts draw commands, not objects: a body with three sub-meshes counts three.
  static int Draws(const ProjectorShadow& shadow) {
    int draws = 0;
    for (const auto& c : shadow.mCommandBuf->commands()) draws += c.kind == engine::RenderCommand::Kind::DrawRenderer;
    return draws;
  }

  engine::testing::EngineFixture e;
  std::shared_ptr<engine::Material> sharedMaterial;
};

TEST_F(Shadows, StartMakesTheShadowTextureCameraAndDrawListAndProjectsWithItsOwnMaterial) {
  // The second projector is made while the first is still alive and from the same material, so any
  // setting written to the shared asset would show up here.
  for (bool player : {false, true}) {
    ProjectorShadow* shadow = MakeProjector(player);
    e.Frame();
    EXPECT_FLOAT_EQ(shadow->mProjectorSize, player ? 6.0f : 9.0f);
    // Ignoring every layer but Plane means that the shadow is received by Plane alone.
    EXPECT_EQ(shadow->mLayerIgnoreReceiver, ~engine::LayerMask::GetMask({"Plane"}));
    ASSERT_NE(shadow->mShadowRT, nullptr);
    EXPECT_EQ(shadow->mShadowRT->name(), "ShadowRT");
    EXPECT_EQ(shadow->mShadowRT->width, 1024);
    EXPECT_EQ(shadow->mShadowRT->depth(), 0);
    EXPECT_EQ(shadow->mShadowRT->format(), engine::RenderTextureFormat::R8);
    EXPECT_EQ(shadow->mShadowRT->antiAliasing(), 1);
    EXPECT_EQ(shadow->mShadowRT->filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(shadow->mShadowRT->wrapMode, engine::TextureWrapMode::Clamp);

    engine::Projector& projector = *shadow->mProjector;
    EXPECT_TRUE(projector.orthographic);
    EXPECT_FLOAT_EQ(projector.orthographicSize, shadow->mProjectorSize);
    EXPECT_EQ(projector.ignoreLayers, shadow->mLayerIgnoreReceiver);
    EXPECT_NE(projector.material, sharedMaterial);  // the other projector keeps its own texture
    EXPECT_EQ(projector.material->GetTexture("_ShadowTex"), shadow->mShadowRT);
    // The shared asset still has no texture, so the shadow texture went into the projector's own
    // copy.
    EXPECT_EQ(sharedMaterial->GetTexture("_ShadowTex"), nullptr);

    engine::Camera& camera = *shadow->mShadowCam;
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor, engine::Color::black);
    EXPECT_TRUE(camera.orthographic);
    // The camera repeats the projector's size and clip planes, so that what it renders covers the
    // same volume the projector casts.
    EXPECT_FLOAT_EQ(camera.orthographicSize, shadow->mProjectorSize);
    EXPECT_FLOAT_EQ(camera.depth, -100);
    EXPECT_FLOAT_EQ(camera.nearClipPlane, projector.nearClipPlane);
    EXPECT_FLOAT_EQ(camera.farClipPlane, projector.farClipPlane);
    EXPECT_EQ(camera.targetTexture, shadow->mShadowRT);
    EXPECT_FALSE(camera.allowMSAA);
    EXPECT_FALSE(camera.allowHDR);
    // With an empty culling mask the camera draws no scene object by itself; the casters come only
    // from the command buffer.
    EXPECT_EQ(camera.cullingMask, 0);
    ASSERT_EQ(camera.commandBufferCount(), 1);
    EXPECT_EQ(camera.GetCommandBuffers(engine::CameraEvent::BeforeImageEffectsOpaque).front(), shadow->mCommandBuf);
    EXPECT_EQ(shadow->mReplaceMat->shaderName, ProjectorShadow::kCasterShader);
  }
}

TEST_F(Shadows, TheScenesProjectorDrawsRegisteredObjectsInItsViewAndDropsDestroyedOnes) {
  ProjectorShadow* shadow = MakeProjector(false);
  RenderVis* near = MakeCharacter("Near", {2, 0, 2}, 1, true, false);
  RenderVis* gone = MakeCharacter("Gone", {-2, 0, 2}, 1, true, false);
  MakeCharacter("Far", {40, 0, 0}, 1, true, false);        // outside the 9 m view
  MakeCharacter("PlayerOnly", {0, 0, 0}, 1, false, true);  // the player's projector draws it
  MakeCharacter("Nobody", {1, 0, 0}, 1, false, false);
  e.Frame();
  // Near, Gone and Far registered. Far stays in the list although it is out of view, because the
  // view is tested when drawing.
  EXPECT_EQ(ShadowManager::Instance().RenderVisList.size(), 3u);
  EXPECT_EQ(Draws(*shadow), 4);  // body and gun of Near and Gone

  engine::Object::Destroy(gone->gameObject());  // at the end of this frame
  near->GunRender.front()->SetEnabled(false);
  // Gone is destroyed at the end of the first frame, so it takes the second for the projector to
  // find it missing and drop it.
  e.Frames(2);
  EXPECT_EQ(ShadowManager::Instance().RenderVisList.size(), 2u);
  EXPECT_EQ(Draws(*shadow), 1);  // Near's body, in the same frame the destroyed one was dropped
  near->gameObject()->SetActive(false);
  e.Frame();
  // An inactive object loses its draws although nothing destroyed it.
  EXPECT_EQ(Draws(*shadow), 0);
}

TEST_F(Shadows, ThePlayersProjectorDrawsTheBodyBySubMeshThenItsGunsThenItsRegisteredObjects) {
  ProjectorShadow* shadow = MakeProjector(true);
  RenderVis* body = MakeCharacter("Player", {0, 0, 0}, 3, false, false);
  body->InitCollectRender();  // as the player does once its guns are on
  // The player's projector finds the body through this reference; the body itself is in neither
  // shadow list.
  PlayerManager::Instance().playerEnity = body->gameObject()->AddComponent<PlayerEnity>();
  MakeCharacter("Crate", {1, 0, 1}, 1, false, true);
  MakeCharacter("Enemy", {2, 0, 0}, 1, true, false);  // the scene's projector's
  e.Frame();
  const auto& commands = shadow->mCommandBuf->commands();
  // Three sub-meshes of the body, one gun, then body and gun of Crate: 3 + 1 + 2 = 6. Enemy adds
  // nothing.
  ASSERT_EQ(Draws(*shadow), 3 + 1 + 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(commands[i].renderer.get(), body->ModelRender.front().get());
    EXPECT_EQ(commands[i].subMeshIndex, i);
    EXPECT_EQ(commands[i].material, shadow->mReplaceMat);
  }
  EXPECT_EQ(commands[3].renderer.get(), body->GunRender.front().get());

  body->ModelRender.front()->SetEnabled(false);
  e.Frame();
  // A disabled body costs only its own three draws; the gun and Crate remain. An empty
  // ModelRender, tested below, silences everything instead.
  EXPECT_EQ(Draws(*shadow), 1 + 2);
}

// The cases in which the player's projector draws nothing of the player at all.
struct Silent {
  const char* name;
  // A plain function pointer, so the lambdas given for the cases cannot capture anything.
  void (*spoil)(RenderVis& body);
};

class SilentPlayer : public Shadows, public ::testing::WithParamInterface<Silent> {};

TEST_P(SilentPlayer, DrawsNothingOfThePlayer) {
  ProjectorShadow* shadow = MakeProjector(true);
  RenderVis* body = MakeCharacter("Player", {0, 0, 0}, 1, false, false);
  PlayerManager::Instance().playerEnity = body->gameObject()->AddComponent<PlayerEnity>();
  MakeCharacter("Crate", {1, 0, 1}, 1, false, true);
  // Applied before the first frame, so the projector never sees the player whole.
  GetParam().spoil(*body);
  e.Frames(2);  // a destroyed component is gone at the end of the first
  // Zero also covers Crate: when the player cannot be drawn, the projector skips its registered
  // objects too, which would otherwise give two draws.
  EXPECT_EQ(Draws(*shadow), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentPlayer,
    ::testing::Values(Silent{"Inactive", [](RenderVis& b) { b.gameObject()->SetActive(false); }},
                      Silent{"NoRenderVis", [](RenderVis& b) { engine::Object::Destroy(&b); }},
                      Silent{"NoBody", [](RenderVis& b) { b.ModelRender.clear(); }}),
    [](const ::testing::TestParamInfo<Silent>& info) { return info.param.name; });

// Enemy is registered only for the scene's projector, so its two draws, body and gun, show that
// the player's projector falls back to that list.
TEST_F(Shadows, WithoutAPlayerThePlayersProjectorDrawsWhatTheScenesDraws) {
  ProjectorShadow* shadow = MakeProjector(true);
  MakeCharacter("Enemy", {2, 0, 0}, 1, true, false);
  e.Frame();
  EXPECT_EQ(Draws(*shadow), 2);
}

TEST_F(Shadows, FollowsFiftyMetresBackAlongItsViewAndReleasesItsTextureWhenDestroyed) {
  // The count is global to the engine, so the test compares with the value before the projector
  // existed and not with zero.
  int inUse = engine::RenderTexture::temporaryInUseCount();
  ProjectorShadow* shadow = MakeProjector(true);
  shadow->transform()->SetEulerAngles({60, 20, 0});
  engine::Quaternion rotation = shadow->transform()->rotation();
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition({3, 0, 7});
  shadow->mFollowObj = player->transform();
  e.Frame();
  EXPECT_EQ(engine::RenderTexture::temporaryInUseCount(), inUse + 1);
  // The projector sits 50 m behind the followed object along its own forward axis, and its
  // rotation is left alone. Looking straight down, that would be 50 m above the object.
  Vector3 expected = Vector3{3, 0, 7} - (rotation * Vector3::forward) * 50.0f;
  EXPECT_LT(Vector3::Distance(shadow->transform()->position(), expected), 1e-3f);

  engine::Camera* camera = shadow->mShadowCam.get();
  // Only the component is destroyed, not its object, because the camera is still read below to see
  // that its command buffer was taken off.
  engine::Object::Destroy(shadow);
  e.Frame();
  EXPECT_EQ(engine::RenderTexture::temporaryInUseCount(), inUse);
  EXPECT_EQ(camera->commandBufferCount(), 0);
}

// The scene's projector over a battle: the enemies of the enemy manager's pools, two riflemen standing in cover.
TEST(SceneShadow, DrawsThePooledEnemiesThatShowMayCastAndAreInView) {
  enemies::testing::EnemyBattle b;
  // Four covers: each opening enemy takes one and its patrol partner another.
  b.Area({b.Cover(EnemyType::Bottom, {0, 0, 2}), b.Cover(EnemyType::Bottom, {2, 0, 2}),
          b.Cover(EnemyType::Bottom, {40, 0, 2}), b.Cover(EnemyType::Bottom, {42, 0, 2})});
  b.Plan({{1, 300}, {1, 300}}, 2, 2);
  ASSERT_TRUE(b.Load());
  ASSERT_EQ(b.Alive().size(), 2u);
  EnemyEnity* inView = b.Enemy(0);
  EnemyEnity* outside = b.Enemy(1);
  // Moves the enemies off their covers to known places: one under the projector, the other 40 m to
  // the side, well outside the 9 m view.
  inView->transform()->SetPosition({0, 0, 2});
  outside->transform()->SetPosition({40, 0, 2});
  // Their shadow parts: the body's skinned renderers and a box round the body.
  int drawsInView = 0;
  for (EnemyEnity* enemy : {inView, outside}) {
    auto* box = enemy->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 2, 1});
    box->SetCenter({0, 1, 0});
    auto* vis = enemy->gameObject()->AddComponent<RenderVis>();
    vis->collider = box;
    // The projector reaches a pooled enemy's renderers through this link.
    enemy->renderVis = vis;
    // The expected count follows the drawing rule: enabled, active renderers only, one draw per
    // sub-mesh and at least one. A mesh with three sub-meshes gives 3, a renderer without a mesh
    // gives 1.
    if (enemy == inView)
      for (const auto& model : vis->ModelRender)
        drawsInView += model->enabled() && model->gameObject()->activeInHierarchy()
                           ? std::max(1, model->sharedMesh ? model->sharedMesh->subMeshCount : 0)
                           : 0;
  }
  // With nothing to draw, the comparison below would hold at zero and prove nothing.
  ASSERT_GT(drawsInView, 0) << "the rifleman has no body to cast a shadow";

  GameObject* go = GameObject::Create("ProjectorShadow");
  go->transform()->SetPosition({0, 50, 2});
  go->transform()->SetEulerAngles({90, 0, 0});
  auto* projector = go->AddComponent<engine::Projector>();
  projector->farClipPlane = 100;
  auto* shadow = go->AddComponent<ProjectorShadow>();
  b.game.Frames(2);
  auto draws = [&] {
    int n = 0;
    for (const auto& c : shadow->mCommandBuf->commands()) n += c.kind == engine::RenderCommand::Kind::DrawRenderer;
    return n;
  };
  // The second enemy is just as able to cast, so equality here also shows that it was left out for
  // being out of view.
  EXPECT_EQ(draws(), drawsInView);
  inView->IsShowShadow = false;  // as while it fades in
  b.game.Frame();
  EXPECT_EQ(draws(), 0);
}

}  // namespace

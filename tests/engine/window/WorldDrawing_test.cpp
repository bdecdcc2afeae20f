/*
 * Builds small scenes of cubes, lines, trails, particles and projectors, runs engine frames and
 * reads the window's pixels back to check what was drawn. Seen turns a world point into the screen
 * point to sample, so the expectations are written in world positions. The background is black, so
 * light on a pixel means that something was drawn there. Colours are tested against loose limits
 * or as a share of an area, not for exact values.
 */
#include "engine/window/WorldDrawing.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

// A camera at the origin looking along +z over black, drawn in a 540 x 960 window.
class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!view.Open(fixture.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
    GameObject* eye = GameObject::Create("Camera");
    camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
  }
  static std::shared_ptr<Material> Unlit(const Color& color) {
    auto material = std::make_shared<Material>("flat", "Unlit/Color");
    material->SetColor("_Color", color);
    return material;
  }
  // The size is set as the object's scale, so it is the cube's full extent and reaches half of it
  // to either side of the middle. A null material leaves the renderer without one.
  MeshRenderer* Cube(const Vector3& at, const Vector3& size, const std::shared_ptr<Material>& material) {
    GameObject* go = GameObject::Create("Cube");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(size);
    auto* renderer = go->AddComponent<MeshRenderer>();
    if (material) renderer->SetSharedMaterial(material);
    return renderer;
  }
  // The screen point where a world point is seen.
  Vector2 Seen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static bool IsRed(const Color& c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; }
  static bool IsBlack(const Color& c) { return WindowView::Near(c, Color::black); }

  testing::EngineFixture fixture;
  WindowView view;
  Camera* camera = nullptr;
};

TEST_F(WorldDrawingTest, AMeshRendererIsDrawnInItsMaterialsColourWhereTheCameraSeesIt) {
  Cube({0, 0, 5}, {1, 1, 1}, Unlit(Color::red));
  fixture.Frame();
  EXPECT_TRUE(IsRed(view.PixelAt(Seen({0, 0, 5}))));
  // The cube ends at x = 0.5, so 1.2 is well clear of it.
  EXPECT_TRUE(IsBlack(view.PixelAt(Seen({1.2f, 0, 5}))));
}

TEST_F(WorldDrawingTest, ARendererWithoutAMaterialIsAPlainLitGreyCube) {
  Cube({0, 0, 5}, {2, 2, 2}, nullptr);
  fixture.Frame();
  const Color c = view.PixelAt(Seen({0, 0, 4}));
  EXPECT_GT(c.r, 0.15f);
  EXPECT_NEAR(c.r, c.g, 0.05f);
  EXPECT_NEAR(c.g, c.b, 0.05f);
}

TEST_F(WorldDrawingTest, TheFieldOfViewDecidesWhatIsInView) {
  Cube({3, 0, 5}, {1, 1, 1}, Unlit(Color::red));  // 31 degrees off the axis
  // Half of 40 degrees is 20, while the cube's nearest edge, at x 2.5 and z 5.5, is about 24
  // degrees off the axis, so none of it may show.
  camera->fieldOfView = 40;
  fixture.Frame();
  EXPECT_EQ(view.ShareIn(Rect(0, 0, 1080, 1920), IsRed), 0.0f);
  camera->fieldOfView = 120;
  fixture.Frame();
  EXPECT_GT(view.ShareIn(Rect(0, 0, 1080, 1920), IsRed), 0.0f);
}

TEST_F(WorldDrawingTest, TheCullingMaskLeavesOutOtherLayers) {
  MeshRenderer* cube = Cube({0, 0, 5}, {1, 1, 1}, Unlit(Color::red));
  cube->gameObject()->SetLayer(5);
  // One bit stands for one layer; this sets all of them but bit 5.
  camera->cullingMask = ~(1 << 5);
  fixture.Frame();
  EXPECT_TRUE(IsBlack(view.PixelAt(Seen({0, 0, 5}))));
}

// The dissolve eats the cube away as "_Threshold" grows from 0 to 1.
TEST_F(WorldDrawingTest, TheDissolveThresholdEatsTheMeshAway) {
  auto material = Unlit(Color::red);
  Cube({0, 0, 5}, {2, 2, 2}, material);
  // The cube's front face lies at z = 4 and reaches 1 each way. Stopping at 0.8 keeps its edges
  // out of the area, so an untouched cube fills it.
  const Vector2 lo = Seen({-0.8f, -0.8f, 4}), hi = Seen({0.8f, 0.8f, 4});
  const Rect area = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
  float shares[3];
  const float thresholds[3] = {0, 0.5f, 1};
  for (int i = 0; i < 3; ++i) {
    // The cube already holds this material, so a change to it must show in the next frame without
    // setting it again.
    material->SetFloat("_Threshold", thresholds[i]);
    fixture.Frame();
    shares[i] = view.ShareIn(area, IsRed);
  }
  EXPECT_GT(shares[0], 0.95f);
  EXPECT_GT(shares[1], 0.15f);
  EXPECT_LT(shares[1], 0.85f);
  EXPECT_EQ(shares[2], 0.0f);
}

TEST_F(WorldDrawingTest, ALineIsARibbonThroughItsPointsInItsColours) {
  GameObject* go = GameObject::Create("Tracer");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{-2, 0, 5}, {2, 0, 5}});
  line->startWidth = line->endWidth = 0.2f;
  line->startColor = line->endColor = Color::red;
  // The material is white, so the red can only come from the line's own colours.
  line->SetSharedMaterial(Unlit(Color::white));
  fixture.Frame();
  EXPECT_TRUE(IsRed(view.PixelAt(Seen({-1, 0, 5}))));
  EXPECT_TRUE(IsRed(view.PixelAt(Seen({1, 0, 5}))));
  // The ribbon is 0.2 wide and so reaches only 0.1 above its middle; 0.5 is off it.
  EXPECT_TRUE(IsBlack(view.PixelAt(Seen({0, 0.5f, 5}))));
}

// A tracer's trail: a ribbon from the object back along where it went, gone a trail's time after it stopped.
TEST_F(WorldDrawingTest, ATrailIsARibbonAlongWhereItsObjectWentThatFadesAfterItsTime) {
  GameObject* go = GameObject::Create("Bullet");
  go->transform()->SetPosition({-2, 0, 5});
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = trail->endWidth = 0.2f;
  trail->SetSharedMaterial(Unlit(Color::red));
  for (int i = 0; i <= 10; ++i) {  // 4 m in a sixth of a second
    go->transform()->SetPosition({-2.0f + 0.4f * static_cast<float>(i), 0, 5});
    fixture.Frame();
  }
  EXPECT_TRUE(IsRed(view.PixelAt(Seen({1.6f, 0, 5}))));  // behind the head, at full strength
  // The head is at x = 2, so this point is 3 m back, or 7.5 steps of 0.4 m: about 0.125 s old out
  // of the trail's 0.5 s.
  EXPECT_GT(view.PixelAt(Seen({-1, 0, 5})).r, 0.1f);     // further back, fading
  EXPECT_TRUE(IsBlack(view.PixelAt(Seen({0, 0.5f, 5}))));
  // Nothing new is laid from here on, and 0.6 s is longer than the trail's 0.5 s, so even the
  // newest point has run out.
  trail->emitting = false;
  fixture.Run(0.6f);
  EXPECT_EQ(view.ShareIn(Rect(0, 0, 1080, 1920), [](const Color& c) { return c.r > 0.05f; }), 0.0f);
}

TEST_F(WorldDrawingTest, AParticleSystemShowsQuadsWhilePlayingOnly) {
  GameObject* go = GameObject::Create("Sparks");
  go->transform()->SetPosition({0, 0, 4});
  auto* sparks = go->AddComponent<ParticleSystem>();
  sparks->main.loop = true;
  sparks->renderer()->SetSharedMaterial(Unlit(Color::white));
  const Rect around = Rect::MinMax(Seen({-1, -1, 4}).x, Seen({-1, -1, 4}).y, Seen({1, 1, 4}).x, Seen({1, 1, 4}).y);
  auto lit = [](const Color& c) { return c.r > 0.1f; };
  fixture.Frames(10);
  EXPECT_GT(view.ShareIn(around, lit), 0.01f);
  // Stopping the emission alone would let living particles go on; clearing them is what makes the
  // very next frame empty.
  sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  fixture.Frame();
  EXPECT_EQ(view.ShareIn(around, lit), 0.0f);
}

// A shell's smoke puffing right before the lens stays a wisp; it does not cover the screen.
TEST_F(WorldDrawingTest, AParticleSystemAtTheLensCoversLittleOfTheScreen) {
  GameObject* go = GameObject::Create("Smoke");
  go->transform()->SetPosition({0, 0, 0.6f});
  auto* smoke = go->AddComponent<ParticleSystem>();
  smoke->main.loop = true;
  smoke->renderer()->SetSharedMaterial(Unlit(Color::white));
  fixture.Frames(10);
  const float covered = view.ShareIn(Rect(0, 0, 1080, 1920), [](const Color& c) { return c.r > 0.05f; });
  // The lower limit makes sure that smoke is drawn at all; without it an empty screen would pass.
  EXPECT_GT(covered, 0.0f);
  EXPECT_LT(covered, 0.05f);
}

// A projector's shadow camera draws its casters; each casts a dark blob on the ground under it.
TEST_F(WorldDrawingTest, AProjectorShadowIsADarkBlobUnderEachCaster) {
  camera->transform()->SetPosition({0, 4, 0});
  camera->transform()->LookAt(Vector3(0, 0, 6));
  // Its middle is half its thickness below zero, so the top is at y = 0, where the soldier's feet
  // stand: 0.9 - 1.8 / 2 = 0.
  Cube({0, -0.05f, 6}, {20, 0.1f, 20}, Unlit(Color::white));  // the ground
  MeshRenderer* soldier = Cube({0, 0.9f, 6}, {0.5f, 1.8f, 0.5f}, Unlit(Color::red));
  GameObject* sun = GameObject::Create("Shadow projector");
  auto* projector = sun->AddComponent<Projector>();
  projector->material = std::make_shared<Material>("shadow", "ProjectorShadow/ShadowProjector");
  auto* shadowCamera = sun->AddComponent<Camera>();
  // With an empty mask this camera picks up no layer by itself; the caster reaches its texture
  // through the command buffer.
  shadowCamera->cullingMask = 0;
  shadowCamera->clearFlags = CameraClearFlags::SolidColor;
  shadowCamera->targetTexture = RenderTexture::GetTemporary(256, 256, 0, RenderTextureFormat::R8);
  auto buffer = std::make_shared<CommandBuffer>();
  buffer->DrawRenderer(soldier, std::make_shared<Material>("caster", "ProjectorShadow/ShadowCaster"));
  shadowCamera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, buffer);
  // The soldier's side is at x = 0.25, so 0.3 just misses it. A sample on the soldier would be
  // red, with a red channel too high for the check on the shade.
  const Vector2 besideFeet = Seen({0.3f, 0, 6});  // on the ground, within the blob
  const Vector2 far = Seen({3, 0, 6});
  fixture.Frame();
  const Color shaded = view.PixelAt(besideFeet), lit = view.PixelAt(far);
  EXPECT_TRUE(WindowView::Near(lit, Color::white));
  EXPECT_LT(shaded.r, 0.9f);
}

}  // namespace
}  // namespace engine

#include "core/ui/MutiRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/RevertMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"
#include "support/UiFixture.h"

namespace {

using engine::Vector2;

// A full-screen button, and a full-screen spotlight over it.
class Spotlight : public ::testing::Test {
 protected:
  Spotlight() {
    auto* below = ui.Add<engine::Image>("below");
    below->rectTransform()->StretchToParent();
    below->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    spot = ui.Add<MutiRect>("spot");
    spot->rectTransform()->StretchToParent();
    spot->SetColor(engine::Color(0, 0, 0, 0.7f));
  }
  bool FallsThrough(Vector2 p) {
    int before = clicks;
    ui.Tap(p);
    return clicks > before;
  }
  engine::testing::UiFixture ui;
  MutiRect* spot;
  int clicks = 0;
};

struct TouchCase {
  Vector2 point;
  bool fallsThrough;
};

class SpotlightTouch : public Spotlight, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(SpotlightTouch, TouchesInsideASpotFallThroughAndOthersAreCaught) {
  spot->AddCircle({0.5f, 0.5f}, 0.1f);  // 192 pixels round the screen's centre
  spot->AddRect(engine::Rect(0, 0, 0.5f, 0.1f));
  EXPECT_EQ(FallsThrough(GetParam().point), GetParam().fallsThrough);
}

INSTANTIATE_TEST_SUITE_P(Points, SpotlightTouch,
                         ::testing::Values(TouchCase{{540 + 150, 960}, true},   // in the circle
                                           TouchCase{{540, 960 - 190}, true},   // at its rim
                                           TouchCase{{540 + 250, 960}, false},  // beside it
                                           TouchCase{{100, 50}, true},          // in the rectangle
                                           TouchCase{{600, 50}, false},         // right of it
                                           TouchCase{{100, 250}, false}));      // above it

TEST_F(Spotlight, WithoutSpotsEveryTouchIsCaughtAndClearOpensNone) {
  EXPECT_FALSE(FallsThrough({540, 960}));
  spot->AddCircle({0.5f, 0.5f}, 0.1f);
  EXPECT_TRUE(FallsThrough({540, 960}));
  spot->Clear();
  EXPECT_FALSE(FallsThrough({540, 960}));
}

TEST_F(Spotlight, MeshHasAQuadPerRectangleAndAFanPerCircle) {
  spot->AddRect(engine::Rect(0.25f, 0.5f, 0.5f, 0.25f));
  spot->AddCircle({0.5f, 0.25f}, 0.1f);
  spot->SetEnabled(false);  // as the tutorial does: switched off and on to redraw
  spot->SetEnabled(true);
  engine::Canvas::ForceUpdateCanvases();
  const engine::UiMesh& mesh = spot->mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u + 37u);
  ASSERT_EQ(mesh.indices.size(), 6u + 36u * 3u);
  // The rect is 1080 x 1920 round its centre.
  EXPECT_EQ(mesh.vertices[0].position, engine::Vector3(-270, 0));
  EXPECT_EQ(mesh.vertices[2].position, engine::Vector3(270, 480));
  EXPECT_EQ(mesh.vertices[2].uv0, Vector2(1, 1));
  const engine::Vector3 centre(0, -480);
  EXPECT_EQ(mesh.vertices[4].position, centre);
  EXPECT_NEAR(mesh.vertices[5].position.x, 192, 1e-3f);          // rim 0: radius 0.1 of the height, at 0 degrees
  EXPECT_NEAR(mesh.vertices[14].position.y, -480 + 192, 1e-3f);  // rim 9 at 90 degrees
  for (const auto& v : mesh.vertices) EXPECT_EQ(v.color, spot->color());
  // Fan triangles wind centre, next rim, rim; the last closes on rim 0.
  EXPECT_EQ(mesh.indices[6], 4);
  EXPECT_EQ(mesh.indices[7], 6);
  EXPECT_EQ(mesh.indices[8], 5);
  EXPECT_EQ(mesh.indices.back(), 4 + 36);
}

// The tutorial's darkened screen: the spotlight as a mask that draws only
// its stencil, a dark cover below it drawn outside the spots.
TEST_F(Spotlight, UnderAMaskTheCoverDrawsOutsideTheSpotsAndLetsTouchesThroughThem) {
  auto* mask = spot->gameObject()->AddComponent<engine::Mask>();
  mask->SetShowMaskGraphic(false);
  auto* cover = ui.Add<RevertMask>("cover", spot->transform());
  cover->rectTransform()->StretchToParent();
  cover->SetColor(engine::Color(0, 0, 0, 0.7f));
  spot->AddCircle({0.5f, 0.5f}, 0.1f);
  engine::Canvas::ForceUpdateCanvases();

  const auto& material = cover->renderMaterial();
  EXPECT_EQ(material->GetInt("_Stencil"), 1);
  EXPECT_EQ(material->GetInt("_StencilComp"), static_cast<int>(engine::CompareFunction::NotEqual));
  EXPECT_EQ(material->GetInt("_StencilReadMask"), 1);
  EXPECT_EQ(material->GetInt("_StencilWriteMask"), 0);
  EXPECT_EQ(material->GetInt("_StencilOp"), static_cast<int>(engine::StencilOp::Keep));
  EXPECT_EQ(spot->renderMaterial()->GetInt("_ColorMask"), engine::ColorWriteMask::None);

  EXPECT_TRUE(FallsThrough({540 + 100, 960 + 100}));
  EXPECT_FALSE(FallsThrough({540 + 300, 960}));
  EXPECT_FALSE(FallsThrough({100, 1800}));
}

}  // namespace

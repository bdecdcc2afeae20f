/*
 * Checks how UI graphics turn their state into meshes and how they attach to canvases. A graphic
 * subclass and a mesh effect defined here feed the rebuild path: the graphic fills a VertexHelper,
 * enabled effects may rewrite it, and the result is read back through mesh(). Rebuilds happen in
 * the frame step, so the mesh tests change state first, run a frame and then look. The remaining
 * tests follow group alpha, the automatic RectTransform and the hand-over between canvases, which
 * work through parent links instead of the mesh.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// A custom-mesh graphic: one triangle per spot, rebuilt from its spot list.
class Spots : public MaskableGraphic {
 public:
  // A plain list that tells nobody when it changes: after editing it, call SetVerticesDirty or
  // re-enable the component, or the old mesh stays.
  std::vector<Vector2> spots;
  int builds = 0;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    ++builds;
    vh.Clear();
    for (const Vector2& s : spots) {
      // Taken before the vertices go in, so the triangle points at this spot's own three. The
      // second spot starts at 3 and uses 3, 4 and 5.
      int first = vh.currentVertCount();
      vh.AddVert(Vector3(s.x, s.y), color(), Vector2(0, 0));
      vh.AddVert(Vector3(s.x + 10, s.y), color(), Vector2(1, 0));
      vh.AddVert(Vector3(s.x, s.y + 10), color(), Vector2(0, 1));
      vh.AddTriangle(first, first + 1, first + 2);
    }
  }
};

// Colours the mesh from bottom (black) to top (white), as a gradient effect does.
class VerticalShade : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The search below starts from stream[0], which an empty mesh does not have.
    if (stream.empty()) return;
    float lo = stream[0].position.y, hi = lo;
    for (const UIVertex& v : stream) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    // The blend factor is the height's share of the whole mesh: 0 at the lowest vertex, 1 at the
    // highest.
    for (UIVertex& v : stream) v.color = Color::Lerp(Color::black, Color::white, (v.position.y - lo) / (hi - lo));
    // The stream already holds every triangle, so the helper is emptied first; otherwise the
    // unshaded mesh would remain beside the shaded one.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
  }
};

TEST(GraphicMesh, RebuiltWhenReEnabledOrMarkedDirtyOrResized) {
  UiFixture ui;
  auto* g = ui.Add<Spots>("spots");
  g->spots = {{0, 0}};
  ui.Frame();
  EXPECT_EQ(g->mesh().vertices.size(), 3u);
  int builds = g->builds;
  ui.Frame();
  EXPECT_EQ(g->builds, builds);  // nothing changed

  g->spots.push_back({20, 20});
  ui.Frame();
  // The list now has two spots, but the mesh still has one triangle's three indices, because
  // push_back marks nothing dirty.
  EXPECT_EQ(g->mesh().indices.size(), 3u);  // not dirty yet
  g->SetEnabled(false);
  g->SetEnabled(true);
  ui.Frame();
  EXPECT_EQ(g->mesh().indices.size(), 6u);

  g->spots.clear();
  g->SetVerticesDirty();
  ui.Frame();
  EXPECT_TRUE(g->mesh().vertices.empty());
  // Sampled again because the steps above rebuilt the mesh; the resize must then add exactly one
  // build.
  builds = g->builds;
  g->rectTransform()->SetSizeDelta({300, 300});
  ui.Frame();
  EXPECT_EQ(g->builds, builds + 1);
}

TEST(GraphicMesh, OutOfRangeTrianglesAreLoggedAndLeftOut) {
  UiFixture ui;
  VertexHelper vh;
  vh.AddVert(Vector3(0, 0), Color::white, {});
  // Only vertex 0 exists, so index 1 is the first bad one. The whole triangle is dropped, which
  // leaves the index count at 0.
  vh.AddTriangle(0, 1, 2);
  EXPECT_EQ(vh.currentIndexCount(), 0);
  EXPECT_TRUE(ui.log.Contains("triangle index 1 outside 1 vertices", LogLevel::Error));
}

TEST(GraphicMesh, MeshEffectsRewriteTheVertexStream) {
  UiFixture ui;
  auto* text = ui.Add<Text>("text", nullptr, {}, {400, 200});
  text->SetFontSize(30);
  text->SetText("top\nbottom");
  auto* shade = text->gameObject()->AddComponent<VerticalShade>();
  ui.Frame();
  const UiMesh& m = text->mesh();
  ASSERT_FALSE(m.vertices.empty());
  // The extremes are searched by position, so the test does not depend on the order in which the
  // text emits its glyphs.
  auto highest = std::max_element(m.vertices.begin(), m.vertices.end(),
                                  [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
  auto lowest = std::min_element(m.vertices.begin(), m.vertices.end(),
                                 [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
  EXPECT_EQ(highest->color, Color::white);
  EXPECT_EQ(lowest->color, Color::black);

  // Switching the effect off has to cause a rebuild by itself; nothing else about the text changes
  // here.
  shade->SetEnabled(false);
  ui.Frame();
  EXPECT_EQ(text->mesh().vertices.front().color, Color::white);
}

TEST(GraphicMesh, CanvasGroupAlphaMultipliesIntoVisibleColour) {
  UiFixture ui;
  RectTransform* panel = ui.AddRect("panel", nullptr);
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  auto* image = ui.Add<Image>("image", panel);
  image->SetColor(Color(1, 1, 1, 0.8f));
  outer->SetAlpha(0.5f);
  // The colour's own alpha times the group's: 0.8 * 0.5 = 0.4. The inner group below halves it
  // again to 0.2.
  EXPECT_FLOAT_EQ(image->visibleColor().a, 0.4f);
  auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
  inner->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->visibleColor().a, 0.2f);
  inner->ignoreParentGroups = true;
  // With the outer group ignored only the inner one counts: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image->visibleColor().a, 0.4f);
  outer->SetAlpha(3);
  EXPECT_EQ(outer->alpha(), 1);
}

TEST(GraphicMesh, AGraphicOnAPlainObjectGetsARectTransform) {
  UiFixture ui;
  auto* image = GameObject::Create("plain", ui.canvas->transform())->AddComponent<Image>();
  ASSERT_NE(image->rectTransform(), nullptr);
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(100, 100));
  // The point is the middle of the 1080 x 1920 screen, which the centred default 100 x 100 rect
  // covers.
  EXPECT_EQ(ui.events().RaycastTopmost({540, 960}).gameObject.get(), image->gameObject());
}

TEST(GraphicMesh, GraphicsFollowTheCanvasTheyAreMovedTo) {
  UiFixture ui;
  Canvas* other = ui.AddCanvas("Other", 5);
  auto* image = ui.Add<Image>("image", nullptr, {}, {200, 200});
  EXPECT_EQ(image->canvas(), ui.canvas);
  image->transform()->SetParent(other->transform(), false);
  EXPECT_EQ(image->canvas(), other);
  EXPECT_EQ(ui.events().RaycastTopmost({540, 960}).sortingOrder, 5);
  // A graphic is listed by one canvas at a time, so the move must take it out of the old list as
  // well as put it in the new one.
  EXPECT_TRUE(ui.canvas->graphics().empty());
  ASSERT_EQ(other->graphics().size(), 1u);

  // A canvas made below the graphic's old one takes its graphics over.
  RectTransform* panel = ui.AddRect("panel", nullptr);
  image->transform()->SetParent(panel, false);
  auto* nested = panel->gameObject()->AddComponent<Canvas>();
  EXPECT_EQ(image->canvas(), nested);
  EXPECT_EQ(nested->rootCanvas(), ui.canvas);
  // Until overrideSorting is set, a nested canvas draws with its root's order, here 0; its own
  // order counts only afterwards.
  EXPECT_EQ(nested->renderSortingOrder(), 0);
  nested->overrideSorting = true;
  nested->SetSortingOrder(7);
  EXPECT_EQ(nested->renderSortingOrder(), 7);
  // A disabled canvas gives its graphics back to the next enabled one above, here the root.
  nested->SetEnabled(false);
  EXPECT_EQ(image->canvas(), ui.canvas);
}

}  // namespace
}  // namespace engine

/*
 * Gathers the graphics of the enabled canvases into one ordered list and writes their vertices to
 * the draw device. Collect has to run before the others: it fills groups_ and items_, which hold
 * raw pointers and are good just while those objects live. FindCover searches the list from its
 * end, and its index can be given to Draw as the starting point. While Draw runs, current_ and
 * windowScale_ carry the group and scale down to the sizing of glyphs.
 */
#include "engine/window/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistry.h"
#include "engine/window/DrawDevice.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/TextureCache.h"

namespace engine {
namespace {

// The stencil test and colour mask a mask's materials record.
void ApplyMaskMaterial(const Material* m, DrawState& s) {
  if (!m) return;
  // The presence of "_StencilComp" stands for the whole set; the four values after the comparison
  // are read without a check of their own.
  if (m->HasProperty("_StencilComp")) {
    s.stencil.enabled = true;
    s.stencil.compare = m->GetInt("_StencilComp");
    s.stencil.operation = m->GetInt("_StencilOp");
    s.stencil.reference = m->GetInt("_Stencil");
    s.stencil.readMask = m->GetInt("_StencilReadMask");
    s.stencil.writeMask = m->GetInt("_StencilWriteMask");
  }
  if (m->HasProperty("_ColorMask")) s.colorMask = m->GetInt("_ColorMask");
}

// With w = 1 the matrix's translation applies. The resulting w is dropped, which suits
// local-to-world matrices but not a projection.
Vector3 Apply(const glm::mat4& m, const Vector3& p) { return Vector3(glm::vec3(m * glm::vec4(glm::vec3(p), 1.0f))); }

GpuVertex UiVertex(const glm::mat4& m, const UIVertex& v, const Color& multiply, const Vector2& uv) {
  return MakeVertex(Apply(m, v.position), v.color * multiply, uv);
}

// May return null, which ApplyMaskMaterial and TextureOf both accept. The pointer doesn't own the
// material; the graphic has to keep it alive.
const Material* MaterialOf(const Graphic& graphic) {
  return graphic.renderMaterial() ? graphic.renderMaterial().get() : graphic.material().get();
}

// What a graphic samples: an image's sprite, a raw image's texture, else its material's "_MainTex".
std::shared_ptr<Texture> TextureOf(Graphic& graphic, const Material* material) {
  // An image without a sprite ends here with no texture; it doesn't fall back to the material's.
  if (auto* image = dynamic_cast<Image*>(&graphic)) return image->sprite() ? image->sprite()->texture : nullptr;
  if (auto* raw = dynamic_cast<RawImage*>(&graphic)) return raw->texture();
  return material ? material->GetTexture("_MainTex") : nullptr;
}

// Nothing would reach the target: every vertex's alpha, as drawn, rounds to 0 in a byte (a touch area, an
// overlay faded out). Such screen-sized quads would otherwise cost a software renderer as much as a picture.
bool Invisible(const UiMesh& mesh, float alpha) {
  // For a vertex alpha of 1, an alpha of 0.0019 gives 0.48 and counts as invisible, while 0.002
  // gives 0.51 and is drawn.
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                     [alpha](const UIVertex& v) { return v.color.a * alpha * 255.0f < 0.5f; });
}

}  // namespace

CanvasDrawing::CanvasDrawing(DrawDevice& device, TextureCache& textures, GlyphAtlas& glyphs)
    : device_(device), textures_(textures), glyphs_(glyphs) {}

void CanvasDrawing::Collect() {
  groups_.clear();
  items_.clear();
  UiRegistry* ui = UiRegistry::Find();
  // Find doesn't make a registry, so a program without UI just gets empty lists.
  if (!ui) return;
  ui->canvases.ForEach([this](Canvas* c) {
    // A nested canvas that doesn't sort on its own is no group; Visit reaches it while walking the
    // canvas above.
    if (!c->isActiveAndEnabled() || !(c->isRootCanvas() || c->overrideSorting)) return;
    groups_.push_back({c, c->eventCamera(), c->renderSortingOrder()});
  });
  // Equal sorting orders fall back to hierarchy order. Sorting has to be finished before the
  // visits, since items store an index into groups_.
  std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return HierarchyOrder::Compare(a.canvas->transform(), b.canvas->transform()) < 0;
  });
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    Transform* root = groups_[g].canvas->transform();
    // The walk starts at the canvas itself, so the alpha of canvas groups above it has to be
    // fetched here. Groups on the canvas's own object are applied in Visit.
    const float alpha = root->parent() ? CanvasGroup::InheritedAlpha(root->parent()) : 1.0f;
    Visit(root, alpha, g);
  }
}

std::optional<std::size_t> CanvasDrawing::FindCover(const Camera* camera, const glm::mat4& view, float pixel) {
  // The index is tested before it is lowered, so the body sees size - 1 down to 0 and an empty
  // list is skipped. The first hit is the last cover in drawing order.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (groups_[items_[i].group].camera == camera && Covers(items_[i], view, pixel)) return i;
  }
  return std::nullopt;
}

bool CanvasDrawing::Covers(const Item& item, const glm::mat4& view, float pixel) {
  Graphic& graphic = *item.graphic;
  const UiMesh& mesh = graphic.mesh();
  // A wrong yes would lose visible graphics, while a wrong no just costs drawing time, so doubtful
  // cases are refused. This leaves single quads in their normal draw: no unmask draws and no text,
  // whose glyphs leave gaps.
  if (item.material || mesh.vertices.size() != 4 || mesh.indices.size() != 6 || dynamic_cast<Text*>(&graphic)) {
    return false;
  }
  // A raw image's texture may be a camera's picture, with any alpha.
  if (dynamic_cast<RawImage*>(&graphic)) return false;
  const Material* material = MaterialOf(graphic);
  DrawState state;
  ApplyMaskMaterial(material, state);
  // A stencil test can cut away part of the quad, so what lies beneath might show.
  if (state.stencil.enabled || state.colorMask != 15) return false;
  const float alpha = graphic.tint().a * item.alpha;
  for (const UIVertex& v : mesh.vertices) {
    // The alpha has to round to 255: 0.999 gives 254.7 and passes, 0.998 gives 254.49 and fails.
    if (v.color.a * alpha * 255.0f < 254.5f) return false;
  }
  // A graphic without a texture passes, as its vertex colours were already found opaque.
  if (const std::shared_ptr<Texture> texture = TextureOf(graphic, material); texture && !textures_.IsOpaque(texture)) {
    return false;
  }
  // The quad's corners on the screen (-1..1 each way): an upright rectangle reaching every edge.
  const glm::mat4 toScreen = view * graphic.transform()->localToWorldMatrix();
  glm::vec2 corners[4];
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (std::size_t k = 0; k < 4; ++k) {
    const glm::vec4 clip = toScreen * glm::vec4(glm::vec3(mesh.vertices[k].position), 1.0f);
    // A corner level with or behind the eye has no usable screen position after the division.
    if (clip.w <= 0) return false;
    corners[k] = glm::vec2(clip) / clip.w;
    lo = glm::min(lo, corners[k]);
    hi = glm::max(hi, corners[k]);
  }
  // Each corner has to sit on the bounding box in both x and y. A square turned by 45 degrees has
  // corners such as (0, 1) in a box from -1 to 1, and fails on x.
  for (const glm::vec2& c : corners) {
    const bool onX = std::abs(c.x - lo.x) < pixel || std::abs(c.x - hi.x) < pixel;
    const bool onY = std::abs(c.y - lo.y) < pixel || std::abs(c.y - hi.y) < pixel;
    if (!onX || !onY) return false;
  }
  // Each edge may fall short by the tolerance: with 0.002, a left edge at -0.999 passes and one at
  // -0.997 doesn't.
  return lo.x <= -1 + pixel && lo.y <= -1 + pixel && hi.x >= 1 - pixel && hi.y >= 1 - pixel;
}

void CanvasDrawing::Draw(const Camera* camera, const glm::mat4& view, float windowScale, std::size_t from) {
  windowScale_ = windowScale;
  device_.SetView(view);
  // `from` counts through the items of all groups. Those of other cameras are skipped one by one,
  // because sorting can interleave the cameras' groups.
  for (std::size_t i = from; i < items_.size(); ++i) {
    const Item& item = items_[i];
    current_ = &groups_[item.group];
    if (current_->camera == camera) DrawGraphic(*item.graphic, item.material, item.alpha);
  }
  current_ = nullptr;
  device_.Flush();
}

// Adds the object's graphics, then its children's, then a mask's second draw, so list order is
// drawing order. An inactive object drops its whole subtree. Components are scanned twice because
// a canvas group may stand after a graphic in the list, and its alpha must be known before an item
// is stored.
void CanvasDrawing::Visit(Transform* t, float alpha, std::size_t group) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  const Canvas* groupCanvas = groups_[group].canvas;
  float own = 1;
  bool grouped = false, ignoreParents = false;
  Mask* mask = nullptr;
  for (const auto& component : go->components()) {
    Component* c = component.get();
    if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      // A canvas below that sorts on its own is a group of its own.
      if (canvas != groupCanvas && canvas->isActiveAndEnabled() && canvas->overrideSorting) return;
    } else if (auto* canvasGroup = dynamic_cast<CanvasGroup*>(c); canvasGroup && canvasGroup->enabled()) {
      own *= canvasGroup->alpha();
      grouped = true;
      ignoreParents = ignoreParents || canvasGroup->ignoreParentGroups;
    } else if (auto* m = dynamic_cast<Mask*>(c); m && m->MaskEnabled()) {
      mask = m;
    }
  }
  // Groups on one object multiply: inherited 0.5 with groups of 0.8 and 0.5 gives 0.2. If either
  // ignores its parents, the result is 0.4.
  if (grouped) alpha = (ignoreParents ? 1.0f : alpha) * own;
  for (const auto& component : go->components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
      items_.push_back({graphic, nullptr, alpha, group});
    }
  }
  for (Transform* child : t->children()) Visit(child, alpha, group);
  // Must follow the children, which still test against the mask's stencil. Through the recursion,
  // nested masks are undone from the innermost out.
  if (mask && mask->unmaskMaterial()) items_.push_back({mask->graphic(), mask->unmaskMaterial().get(), alpha, group});
}

float CanvasDrawing::PixelsPerUnit(const Graphic& graphic) const {
  const Canvas* root = current_ ? current_->canvas->rootCanvas() : nullptr;
  // The length of the matrix's first column is the scale along x; stretching in height alone
  // doesn't change the glyph size.
  const float local = glm::length(glm::vec3(graphic.transform()->localToWorldMatrix()[0]));
  const float rootScale = root ? glm::length(glm::vec3(root->transform()->localToWorldMatrix()[0])) : 0.0f;
  // Without a root canvas, or with one scaled to nothing, the ratio below can't be formed.
  if (!root || rootScale <= 0) return windowScale_;
  // For example, a local scale of 0.02 under a root of 0.01, with scale factor 1.5 and window
  // scale 2, gives 2 * 1.5 * 2 = 6 pixels per unit.
  return local / rootScale * root->scaleFactor() * windowScale_;
}

void CanvasDrawing::DrawGraphic(Graphic& graphic, const Material* material, float alpha) {
  const UiMesh& mesh = graphic.mesh();
  if (mesh.indices.empty()) return;
  const glm::mat4& m = graphic.transform()->localToWorldMatrix();
  if (!material) material = MaterialOf(graphic);
  DrawState state;
  ApplyMaskMaterial(material, state);
  Color multiply = graphic.tint();
  multiply.a *= alpha;
  // A draw that changes the stencil has to go ahead even when fully transparent, or the objects
  // below an invisible mask would have no shape to test against.
  const bool writesStencil = state.stencil.enabled && state.stencil.operation != 0;
  if (!writesStencil && Invisible(mesh, multiply.a)) return;
  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    DrawGlyphs(*text, state, m, multiply);
    return;
  }
  state.texture = textures_.TextureFor(TextureOf(graphic, material));
  DrawDevice::Room room = device_.Reserve(state, mesh.vertices.size(), mesh.indices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    room.vertices[i] = UiVertex(m, mesh.vertices[i], multiply, mesh.vertices[i].uv0);
  }
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    // Mesh indices count from 0, so they are moved to where the reserved room begins: with base
    // 40, triangle 0, 1, 2 becomes 40, 41, 42.
    room.indices[i] = room.base + static_cast<std::uint32_t>(mesh.indices[i]);
  }
}

void CanvasDrawing::DrawGlyphs(Text& text, const DrawState& state, const glm::mat4& m, const Color& multiply) {
  const std::vector<char32_t>& codes = text.glyphCodes();
  const UiMesh& mesh = text.mesh();
  // Also keeps the modulo by codes.size() below from dividing by zero.
  if (codes.empty()) return;
  // Glyphs are looked up at their final size in pixels: font size 14 at 1.5 pixels per unit asks
  // for 21. Tiny text still asks for 1.
  const int pixelSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * PixelsPerUnit(text))));
  DrawState glyphState = state;
  glyphState.texture = glyphs_.texture();
  glyphState.mode = TextureMode::Coverage;
  Color boxColor = multiply;
  boxColor.a *= 0.5f;  // a glyph without a picture is a faint box
  // Every glyph is a quad of two triangles, also after an effect rewrote the mesh.
  for (std::size_t first = 0; first + 6 <= mesh.indices.size(); first += 6) {
    // An effect may have repeated the quads, so the codes wrap round: with 5 codes, quad 7 uses
    // code 2. This relies on effects adding whole copies in glyph order.
    const Rect* uv = glyphs_.Find(codes[(first / 6) % codes.size()], pixelSize);
    // The glyph's box is measured from its positions, so the vertices may come in any order.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    for (std::size_t j = 0; j < 6; ++j) {
      const Vector3& p = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + j])].position;
      lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // The floor keeps a quad of no width or height from dividing by zero below.
    const Vector2 size(std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f));
    DrawDevice::Room room = device_.Reserve(uv ? glyphState : state, 6, 6);
    for (std::size_t j = 0; j < 6; ++j) {
      const UIVertex& v = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + j])];
      Vector2 at;
      if (uv) {
        // Maps the place in the box to the atlas rectangle: a quarter of the way across one with x
        // 0.4 and width 0.4 gives 0.5.
        at = Vector2(uv->x + (v.position.x - lo.x) / size.x * uv->width,
                     uv->y + (v.position.y - lo.y) / size.y * uv->height);
      }
      room.vertices[j] = UiVertex(m, v, uv ? multiply : boxColor, at);
      room.indices[j] = room.base + static_cast<std::uint32_t>(j);
    }
  }
}

}  // namespace engine

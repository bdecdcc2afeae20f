#include "engine/window/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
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

Vector3 Apply(const glm::mat4& m, const Vector3& p) { return Vector3(glm::vec3(m * glm::vec4(glm::vec3(p), 1.0f))); }

GpuVertex UiVertex(const glm::mat4& m, const UIVertex& v, const Color& multiply, const Vector2& uv) {
  return MakeVertex(Apply(m, v.position), v.color * multiply, uv);
}

}  // namespace

CanvasDrawing::CanvasDrawing(DrawDevice& device, TextureCache& textures, GlyphAtlas& glyphs)
    : device_(device), textures_(textures), glyphs_(glyphs) {}

void CanvasDrawing::Collect() {
  groups_.clear();
  UiRegistry* ui = UiRegistry::Find();
  if (!ui) return;
  ui->canvases.ForEach([this](Canvas* c) {
    if (!c->isActiveAndEnabled() || !(c->isRootCanvas() || c->overrideSorting)) return;
    groups_.push_back({c, c->eventCamera(), c->renderSortingOrder()});
  });
  std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return HierarchyOrder::Compare(a.canvas->transform(), b.canvas->transform()) < 0;
  });
}

void CanvasDrawing::Draw(const Camera* camera, const glm::mat4& overlayView, float windowScale) {
  windowScale_ = windowScale;
  if (!camera) device_.SetView(overlayView);
  for (const Group& group : groups_) {
    if (group.camera == camera) DrawGroup(group);
  }
  device_.Flush();
}

void CanvasDrawing::DrawGroup(const Group& group) {
  current_ = &group;
  Transform* root = group.canvas->transform();
  const float alpha = root->parent() ? CanvasGroup::InheritedAlpha(root->parent()) : 1.0f;
  Visit(root, alpha, group.canvas);
  current_ = nullptr;
}

void CanvasDrawing::Visit(Transform* t, float alpha, const Canvas* groupCanvas) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  float own = 1;
  bool grouped = false, ignoreParents = false;
  Mask* mask = nullptr;
  for (const auto& component : go->components()) {
    Component* c = component.get();
    if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      // A canvas below that sorts on its own is a group of its own.
      if (canvas != groupCanvas && canvas->isActiveAndEnabled() && canvas->overrideSorting) return;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
      own *= group->alpha();
      grouped = true;
      ignoreParents = ignoreParents || group->ignoreParentGroups;
    } else if (auto* m = dynamic_cast<Mask*>(c); m && m->MaskEnabled()) {
      mask = m;
    }
  }
  if (grouped) alpha = (ignoreParents ? 1.0f : alpha) * own;
  for (const auto& component : go->components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
      DrawGraphic(*graphic, nullptr, alpha);
    }
  }
  for (Transform* child : t->children()) Visit(child, alpha, groupCanvas);
  if (mask && mask->unmaskMaterial()) DrawGraphic(*mask->graphic(), mask->unmaskMaterial().get(), alpha);
}

float CanvasDrawing::PixelsPerUnit(const Graphic& graphic) const {
  const Canvas* root = current_ ? current_->canvas->rootCanvas() : nullptr;
  const float local = glm::length(glm::vec3(graphic.transform()->localToWorldMatrix()[0]));
  const float rootScale = root ? glm::length(glm::vec3(root->transform()->localToWorldMatrix()[0])) : 0.0f;
  if (!root || rootScale <= 0) return windowScale_;
  return local / rootScale * root->scaleFactor() * windowScale_;
}

void CanvasDrawing::DrawGraphic(Graphic& graphic, const Material* material, float alpha) {
  const UiMesh& mesh = graphic.mesh();
  if (mesh.indices.empty()) return;
  const glm::mat4& m = graphic.transform()->localToWorldMatrix();
  if (!material) material = graphic.renderMaterial() ? graphic.renderMaterial().get() : graphic.material().get();
  DrawState state;
  ApplyMaskMaterial(material, state);
  Color multiply = graphic.tint();
  multiply.a *= alpha;
  const bool writesStencil = state.stencil.enabled && state.stencil.operation != 0;
  if (multiply.a <= 0 && !writesStencil) return;
  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    DrawGlyphs(*text, state, m, multiply);
    return;
  }
  std::shared_ptr<Texture> texture;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    if (image->sprite()) texture = image->sprite()->texture;
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    texture = raw->texture();
  } else if (material) {
    texture = material->GetTexture("_MainTex");
  }
  state.texture = textures_.TextureFor(texture);
  DrawDevice::Room room = device_.Reserve(state, mesh.vertices.size(), mesh.indices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    room.vertices[i] = UiVertex(m, mesh.vertices[i], multiply, mesh.vertices[i].uv0);
  }
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    room.indices[i] = room.base + static_cast<std::uint32_t>(mesh.indices[i]);
  }
}

void CanvasDrawing::DrawGlyphs(Text& text, const DrawState& state, const glm::mat4& m, const Color& multiply) {
  const std::vector<char32_t>& codes = text.glyphCodes();
  const UiMesh& mesh = text.mesh();
  if (codes.empty()) return;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) *
                                                                  PixelsPerUnit(text))));
  DrawState glyphState = state;
  glyphState.texture = glyphs_.texture();
  glyphState.mode = TextureMode::Coverage;
  Color boxColor = multiply;
  boxColor.a *= 0.5f;  // a glyph without a picture is a faint box
  // Every glyph is a quad of two triangles, also after an effect rewrote the mesh.
  for (std::size_t first = 0; first + 6 <= mesh.indices.size(); first += 6) {
    const Rect* uv = glyphs_.Find(codes[(first / 6) % codes.size()], pixelSize);
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    for (std::size_t j = 0; j < 6; ++j) {
      const Vector3& p = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + j])].position;
      lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const Vector2 size(std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f));
    DrawDevice::Room room = device_.Reserve(uv ? glyphState : state, 6, 6);
    for (std::size_t j = 0; j < 6; ++j) {
      const UIVertex& v = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + j])];
      Vector2 at;
      if (uv) {
        at = Vector2(uv->x + (v.position.x - lo.x) / size.x * uv->width,
                     uv->y + (v.position.y - lo.y) / size.y * uv->height);
      }
      room.vertices[j] = UiVertex(m, v, uv ? multiply : boxColor, at);
      room.indices[j] = room.base + static_cast<std::uint32_t>(j);
    }
  }
}

}  // namespace engine

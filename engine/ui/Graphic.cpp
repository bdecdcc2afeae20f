/*
 * Keeps a UI element's mesh and material up to date and answers whether a screen point hits it.
 * Setters only mark things dirty; UpdateIfDirty later rebuilds what changed, passing the mesh
 * through the enabled effects and the material through the modifiers on the object. While enabled,
 * the graphic is registered with its nearest enabled canvas, and it registers again when the
 * hierarchy changes. Hit testing has two independent parts: ContainsScreenPoint checks the rect,
 * and Raycast asks the filters on the object and its ancestors.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

// The tint is not baked into the vertices as color_ is, so no rebuild is needed; visibleColor
// multiplies it in.
void Graphic::SetTint(const Color& c) { tint_ = c; }

Color Graphic::visibleColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::InheritedAlpha(transform());
  return c;
}

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material", "UI/Default");
  return material;
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultGraphicMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
  if (m == material_) return;
  material_ = std::move(m);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() {
  std::shared_ptr<Material> current = material();
  for (const auto& c : gameObject()->components()) {
    // Modifiers chain in component order, each receiving the material the one before it returned.
    if (auto* m = dynamic_cast<MaterialModifier*>(c.get())) current = m->GetModifiedMaterial(current);
  }
  return current;
}

RectTransform* Graphic::rectTransform() const {
  Transform* t = gameObject()->transform();  // inline: this runs for every graphic on every raycast
  // The cast is repeated only when the object's transform has been replaced by another.
  if (t != rectOf_) {
    rect_ = dynamic_cast<RectTransform*>(t);
    rectOf_ = t;
  }
  return rect_;
}

Canvas* Graphic::canvas() const {
  if (canvas_) return canvas_;
  for (Transform* t = transform(); t; t = t->parent()) {
    if (Canvas* c = Canvas::EnabledOn(*t->gameObject())) return c;
  }
  return nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddRectQuad(GetPixelAdjustedRect(), Rect(0, 0, 1, 1), color_);
}

void Graphic::Rebuild() {
  vh_.Clear();
  OnPopulateMesh(vh_);
  for (const auto& c : gameObject()->components()) {
    if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get()); e && e->isActiveAndEnabled()) e->ModifyMesh(vh_);
  }
  mesh_ = vh_.mesh();
  verticesDirty_ = false;
  RectTransform* rt = rectTransform();
  // Remembers the rect this mesh was built for, so UpdateIfDirty notices a resize that marked
  // nothing dirty.
  meshRectVersion_ = rt ? rt->rectVersion() : 0;
}

void Graphic::UpdateMaterial() {
  renderMaterial_ = materialForRendering();
  materialDirty_ = false;
}

void Graphic::UpdateIfDirty() {
  RectTransform* rt = rectTransform();
  if (verticesDirty_ || (rt && rt->rectVersion() != meshRectVersion_)) Rebuild();
  if (materialDirty_) UpdateMaterial();
}

// Caches the inverse of the rect's mapping to the screen, so a hit test needs only a few
// multiplications. It reads rect_ directly, so rectTransform() must have been called and found a
// rect.
void Graphic::RefreshHitArea() const {
  RectTransform* rt = rect_;
  auto world = rt->GetWorldCorners();
  Camera* camera = canvas_ ? canvas_->eventCamera() : nullptr;
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
  Vector2 origin = corners[0], up = corners[1] - origin, right = corners[3] - origin;
  HitArea h{};
  h.origin = origin;
  h.min = h.max = origin;
  for (const Vector2& c : corners) {
    h.min = Vector2(std::min(h.min.x, c.x), std::min(h.min.y, c.y));
    h.max = Vector2(std::max(h.max.x, c.x), std::max(h.max.y, c.y));
  }
  // For right (200, 0) and up (0, 100) det is 20000, sx 0.005 and ty 0.01, so a point (50, 25)
  // from the origin lies at 0.25, 0.25. A zero det means the rect is seen edge-on or has no area,
  // and cannot be inverted.
  float det = right.x * up.y - right.y * up.x;
  h.flat = det == 0;
  if (!h.flat) {
    h.sx = up.y / det;
    h.sy = -up.x / det;
    h.tx = -right.y / det;
    h.ty = right.x / det;
  }
  hit_ = h;
  hitPose_ = rt->poseVersion();
  hitRect_ = rt->rectVersion();
  hitValid_ = true;
}

bool Graphic::ContainsScreenPoint(const Vector2& p) const {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  if (!hitValid_ || hitPose_ != rt->poseVersion() || hitRect_ != rt->rectVersion()) RefreshHitArea();
  const HitArea& h = hit_;
  // The bounding box rejects most far points cheaply; a rotated rect still needs the exact test
  // below.
  if (p.x < h.min.x || p.x > h.max.x || p.y < h.min.y || p.y > h.max.y || h.flat) return false;
  Vector2 d = p - h.origin;
  float across = d.x * h.sx + d.y * h.sy, up = d.x * h.tx + d.y * h.ty;
  return across >= 0 && across <= 1 && up >= 0 && up <= 1;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    bool lastLevel = false;
    for (const auto& c : t->gameObject()->components()) {
      // The rest of this object's filters are still asked; the climb ends after them, so filters
      // above such a canvas have no say.
      if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting) lastLevel = true;
      auto* filter = dynamic_cast<const CanvasRaycastFilter*>(c.get());
      if (!filter) continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
        if (!group->enabled() || ignoreParentGroups) continue;
        // The group that sets this is itself still asked. Only groups met after it are skipped,
        // while other filters further up, such as masks, still count.
        ignoreParentGroups = group->ignoreParentGroups;
      }
      if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    if (lastLevel) break;
  }
  return true;
}

void Graphic::Awake() {
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Graphic::Register() {
  Unregister();  // a transform replaced in Awake may have registered it already
  if (Canvas* c = canvas()) c->AddGraphic(this);
}

void Graphic::Unregister() {
  if (canvas_) canvas_->RemoveGraphic(this);
}

void Graphic::OnEnable() {
  Register();
  SetAllDirty();
}

void Graphic::OnDisable() { Unregister(); }

// The nearest canvas may have changed, so an enabled graphic registers afresh even if it already
// had one.
void Graphic::OnCanvasHierarchyChanged() {
  if (isActiveAndEnabled()) {
    Register();
  } else {
    Unregister();
  }
  SetMaterialDirty();
}

void Graphic::Reflect(Fields& f) {
  f("color", color_);
  f("raycastTarget", raycastTarget_);
  f("material", material_);
}

}  // namespace engine

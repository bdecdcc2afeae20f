#pragma once
// Base of everything a canvas draws: a colour, a material, a mesh built from
// the rect, and a rectangle that catches the pointer when `raycastTarget` is
// on. Headless, the mesh and the material are kept for tests and for a front
// end; they are rebuilt by the canvas update when marked dirty, when the rect
// changes, and when the graphic is enabled again.

#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasHierarchyListener.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public CanvasHierarchyListener {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The renderer's own tint over `color`, set by selectables and toggles.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c);
  // Colour as drawn: colour, tint and the alpha of every canvas group above.
  Color visibleColor() const;

  // The graphic's own material, or the default UI material.
  std::shared_ptr<Material> material() const;
  void SetMaterial(std::shared_ptr<Material> m);
  static const std::shared_ptr<Material>& defaultGraphicMaterial();
  // The material after every material modifier on the object (masks).
  std::shared_ptr<Material> materialForRendering();
  // As last updated by the canvas.
  const std::shared_ptr<Material>& renderMaterial() const { return renderMaterial_; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above, which draws and raycasts this graphic.
  Canvas* canvas() const;
  // The rect in local units (no pixel snapping headless).
  Rect GetPixelAdjustedRect() const;

  void SetVerticesDirty() { verticesDirty_ = true; }
  void SetMaterialDirty() { materialDirty_ = true; }
  void SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
  }
  // Builds the mesh now: OnPopulateMesh, then every enabled mesh effect on the object.
  void Rebuild();
  void UpdateMaterial();
  // The canvas update: rebuild what is dirty or out of date.
  void UpdateIfDirty();
  const UiMesh& mesh() const { return mesh_; }

  // Inside the rect, as seen on screen.
  bool ContainsScreenPoint(const Vector2& screenPoint) const;
  // Every raycast filter from this object up to the sorting canvas accepts the point.
  bool Raycast(const Vector2& screenPoint) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasHierarchyChanged() override;
  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override { SetAllDirty(); }

 protected:
  // Sets a field the mesh depends on; a change marks the mesh for rebuilding.
  template <class T>
  void SetMeshField(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
  }
  // Default: one quad over the rect in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  friend class Canvas;
  void Register();
  void Unregister();

  Color color_ = Color::white;
  Color tint_ = Color::white;
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Material> renderMaterial_;

  bool verticesDirty_ = true;
  bool materialDirty_ = true;
  unsigned meshRectVersion_ = ~0u;
  VertexHelper vh_;
  UiMesh mesh_;

  // The rect transform, looked up again only if the object's transform was replaced.
  mutable const Transform* rectOf_ = nullptr;
  mutable RectTransform* rect_ = nullptr;

  Canvas* canvas_ = nullptr;  // registered with; cleared by the canvas when it goes
  int canvasSlot_ = -1;

  // Screen-space hit area, cached on the transform's pose and the rect: its
  // bounding box for a quick miss, and the map from screen to rect fractions.
  struct HitArea {
    Vector2 min, max, origin;
    float sx, sy, tx, ty;  // fraction across = d.x * sx + d.y * sy, up = d.x * tx + d.y * ty
    bool flat;             // edge-on: never hit
  };
  void RefreshHitArea() const;
  mutable HitArea hit_{};
  mutable unsigned hitPose_ = 0, hitRect_ = 0;
  mutable bool hitValid_ = false;
};

}  // namespace engine

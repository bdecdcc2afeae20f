/*
 * A root canvas sizes and places its rect from the screen or its camera, while nested canvases
 * look up the parent chain for scale, camera and sorting order. Each canvas also holds the list of
 * graphics it draws, and a graphic stores its own slot in that list. Enabling, disabling or moving
 * a canvas makes graphics choose their canvas again. ForceUpdateCanvases ties it together each
 * frame: fit, layout, then dirty graphics.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include "engine/core/Fields.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
// FitToScreen does nothing without a RectTransform, so one is ensured here.
void Canvas::Awake() {
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Canvas::EnabledOn(const GameObject& go) {
  for (const auto& component : go.components()) {
    if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

// Starts above this object and skips disabled canvases, so a canvas whose ancestors are all
// disabled counts as a root.
Canvas* Canvas::parentCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (Canvas* c = EnabledOn(*t->gameObject())) return c;
  }
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* up = c->parentCanvas()) c = up;
  return const_cast<Canvas*>(c);
}

// With a root at order 1, an overriding child at 5 and a plain canvas below that child, the plain
// one sorts at 5.
int Canvas::renderSortingOrder() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    Canvas* up = c->parentCanvas();
    if (!up) break;
    c = up;
  }
  return c->sortingOrder_;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root->scaleFactor_;
}

// An enabled CanvasScaler replaces this value at the next fit. On a nested canvas it is stored but
// not used, as scaleFactor() reads the root's.
void Canvas::SetScaleFactor(float factor) {
  if (factor <= 0) return;  // a canvas can't be scaled to nothing
  scaleFactor_ = factor;
  if (isActiveAndEnabled() && isRootCanvas()) FitToScreen();
}

// A missing or disabled camera also gives null, which makes FitToScreen fall back to the screen's
// pixels.
Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = root->worldCamera.get();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Camera* camera = eventCamera();
  int pixelsWide = camera ? camera->pixelWidth() : Screen::width;
  int pixelsHigh = camera ? camera->pixelHeight() : Screen::height;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    scaleFactor_ = scaler->ComputeScaleFactor(pixelsWide, pixelsHigh);
  }
  // 1920x1080 pixels at factor 2 give a rect of 960x540 units; an overlay canvas then scales it by
  // 2, back to screen pixels.
  Vector2 size(static_cast<float>(pixelsWide) / scaleFactor_, static_cast<float>(pixelsHigh) / scaleFactor_);
  float scale = scaleFactor_;
  Vector3 centre(pixelsWide * 0.5f, pixelsHigh * 0.5f, 0);
  Quaternion rotation = Quaternion::identity;
  if (camera) {
    const Transform* eye = camera->transform();
    // The height the camera sees at planeDistance, spread over the rect's units: orthographicSize
    // 5 sees 10 world units, so a rect 540 high is scaled by 10 / 540, about 0.0185.
    float viewHeight = camera->orthographic ? 2 * camera->orthographicSize
                                            : 2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    scale = size.y > 0 ? viewHeight / size.y : 1;
    centre = eye->position() + eye->forward() * planeDistance;
    rotation = eye->rotation();
  }
  // This runs every frame for each enabled root, so a setter is called only on a real change. With
  // both anchors at zero, sizeDelta is the rect's whole size, and the centred pivot makes the
  // position its centre.
  if (!(rt->anchorMin() == Vector2::zero)) rt->SetAnchorMin(Vector2::zero);
  if (!(rt->anchorMax() == Vector2::zero)) rt->SetAnchorMax(Vector2::zero);
  if (!(rt->pivot() == Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
  if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
  if (!(rt->localScale() == Vector3(scale, scale, scale))) rt->SetLocalScale(Vector3(scale, scale, scale));
  if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
  if (!(rt->position() == centre)) rt->SetPosition(centre);
}

void Canvas::AddGraphic(Graphic* g) {
  g->canvas_ = this;
  g->canvasSlot_ = static_cast<int>(graphics_.size());
  graphics_.push_back(g);
}

// The last graphic fills the gap, so removal takes constant time but changes the order: taking A
// from A, B, C leaves C, B. The graphic must be in this list, and its slot is cleared last because
// the lines before still read it.
void Canvas::RemoveGraphic(Graphic* g) {
  auto slot = static_cast<std::size_t>(g->canvasSlot_);
  graphics_[slot] = graphics_.back();
  graphics_[slot]->canvasSlot_ = g->canvasSlot_;
  graphics_.pop_back();
  g->canvas_ = nullptr;
  g->canvasSlot_ = -1;
}

// Visits graphics under nested canvases too; each one works out for itself which canvas it belongs
// to.
void Canvas::ReassignGraphicsBelow() {
  for (Graphic* g : GetComponentsInChildren<Graphic>()) g->OnCanvasHierarchyChanged();
}

void Canvas::OnEnable() {
  UiRegistry::Get().canvases.Add(this);
  if (isRootCanvas()) FitToScreen();
  ReassignGraphicsBelow();
}

void Canvas::OnDisable() {
  if (UiRegistry* ui = UiRegistry::Find()) ui->canvases.Remove(this);
  // A copy, because RemoveGraphic shrinks graphics_ during the loop. All are detached before any
  // is told to look for a new canvas.
  std::vector<Graphic*> orphans = graphics_;
  for (Graphic* g : orphans) RemoveGraphic(g);
  for (Graphic* g : orphans) g->OnCanvasHierarchyChanged();
}

// A move in the hierarchy can turn a nested canvas into a root, which then needs a fit of its own.
void Canvas::OnCanvasHierarchyChanged() {
  if (isActiveAndEnabled() && isRootCanvas()) FitToScreen();
}

// The order matters: layout works from the root sizes just fitted, and meshes are built from the
// finished layout. Nested canvases skip the fit but have their graphics updated.
void Canvas::ForceUpdateCanvases() {
  UiRegistry* ui = UiRegistry::Find();
  if (!ui) return;
  ui->canvases.ForEach([](Canvas* c) {
    if (c->isRootCanvas()) c->FitToScreen();
  });
  LayoutRebuilder::RebuildAll();
  ui->canvases.ForEach([](Canvas* c) {
    // By index: a graphic's own mesh code may disable graphics.
    for (std::size_t i = 0; i < c->graphics_.size(); ++i) c->graphics_[i]->UpdateIfDirty();
  });
}

void Canvas::Reflect(Fields& f) {
  f("renderMode", renderMode);
  f("sortingOrder", sortingOrder_);
  f("overrideSorting", overrideSorting);
  f("worldCamera", worldCamera);
  f("planeDistance", planeDistance);
  f("referencePixelsPerUnit", referencePixelsPerUnit);
  f("scaleFactor", scaleFactor_);
}

}  // namespace engine

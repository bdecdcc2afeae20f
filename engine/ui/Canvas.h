#pragma once
// The root of a drawn UI tree. A root canvas fills the screen: its rect is
// the screen divided by the scale factor (a CanvasScaler beside it sets the
// factor), scaled back up, so the world units of the tree are screen pixels.
// Canvases below it draw in their parent's space and sort on their own only
// with `overrideSorting`.
//
// Camera mode is laid out and hit-tested like overlay here: the canvas
// covers the screen the same way, and a front end that owns cameras places
// it at `planeDistance` in front of its camera when it draws.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasHierarchyListener.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour, public CanvasHierarchyListener {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  float planeDistance = 100;  // camera mode: world units in front of the camera
  bool overrideSorting = false;
  float referencePixelsPerUnit = 100;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Canvas units to screen pixels; set by a CanvasScaler or by hand, root canvases only.
  float scaleFactor() const;
  void SetScaleFactor(float factor);

  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* rootCanvas() const;
  Canvas* parentCanvas() const;
  // The order that decides which canvas is on top: a root's or an
  // overriding canvas's own, otherwise its parent canvas's.
  int renderSortingOrder() const;
  RectTransform* rectTransform() const;

  // Enabled graphics this canvas draws and raycasts, in no particular order.
  const std::vector<Graphic*>& graphics() const { return graphics_; }

  // Screen fit of root canvases, layout, then dirty meshes and materials of
  // every enabled canvas. The canvas update runs it each frame before drawing.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasHierarchyChanged() override;
  void Reflect(Fields& fields) override;

 private:
  friend class Graphic;
  void AddGraphic(Graphic* g);
  void RemoveGraphic(Graphic* g);
  // A root canvas follows the screen's size and its scale factor.
  void FitToScreen();
  // Graphics below may now belong to this canvas or to another one.
  void ReassignGraphicsBelow();

  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine

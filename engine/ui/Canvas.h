#pragma once
// The root of a drawn UI tree. A root canvas fills the screen: its rect is
// the screen (or its camera's pixel rect) divided by the scale factor (a
// CanvasScaler beside it sets the factor). An overlay canvas is scaled back
// up and sits on the screen, so the world units of its tree are screen
// pixels. A camera canvas faces its camera `planeDistance` in front of it,
// scaled to just fill the camera's view, so its widgets have world positions
// the camera sees where they are on screen. Without a camera a camera canvas
// behaves as an overlay one. Canvases below a root draw in their parent's
// space and sort on their own only with `overrideSorting`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasHierarchyListener.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour, public CanvasHierarchyListener {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;    // camera mode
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
  // The camera that sees the root canvas's widgets; null when they sit on the screen itself.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // Enabled graphics this canvas draws and raycasts, in no particular order.
  const std::vector<Graphic*>& graphics() const { return graphics_; }

  // The first enabled canvas on `go`, or null.
  static Canvas* EnabledOn(const GameObject& go);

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

#pragma once
// The UI state of one engine: its enabled canvases, graphic raycasters and
// layout controllers, its event system, and the shared stencil materials.
// Made on first use; it registers the input step (pointer events) and the
// canvas update (layout, meshes, materials, before drawing), and goes with
// the engine, so a test's fresh engine starts with a fresh UI.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StencilMaterial.h"

namespace engine {

class Canvas;
class GraphicRaycaster;
class LayoutController;

class UiRegistry {
 public:
  static constexpr int kInputPriority = 0;
  static constexpr int kCanvasUpdatePriority = -100;  // before any front end draws

  explicit UiRegistry(Engine& engine);
  // The current engine's, made on first use.
  static UiRegistry& Get();
  // Null when the current engine has none (or there is no engine).
  static UiRegistry* Find();

  MemberList<Canvas> canvases;
  MemberList<GraphicRaycaster> raycasters;
  MemberList<LayoutController> layoutControllers;
  EventSystem eventSystem;
  std::vector<StencilMaterial::Entry> stencilMaterials;
};

}  // namespace engine

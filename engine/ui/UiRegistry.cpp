/*
 * Ties the UI to an engine's frame, with one system for input and one before drawing, and finds
 * the registry through the current engine's extensions.
 */
#include "engine/ui/UiRegistry.h"

#include "engine/ui/Canvas.h"

namespace engine {

UiRegistry::UiRegistry(Engine& engine) {
  // The lambda captures this, so the registry must outlive the step.
  engine.AddSystem(SystemPhase::Input, kInputPriority, "UI pointer events", [this] { eventSystem.RunInputStep(); });
  engine.AddSystem(SystemPhase::Draw, kCanvasUpdatePriority, "UI canvas update", &Canvas::ForceUpdateCanvases);
}

UiRegistry& UiRegistry::Get() { return Engine::Current().Extension<UiRegistry>(); }

UiRegistry* UiRegistry::Find() { return Engine::Exists() ? Engine::Current().FindExtension<UiRegistry>() : nullptr; }

}  // namespace engine

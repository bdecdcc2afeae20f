#include "core/ui/WidgetComponents.h"

#include "core/ui/LoopScrollView.h"
#include "engine/core/Registry.h"

void RegisterWidgetComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<LoopScrollView>("LoopScrollView");
}

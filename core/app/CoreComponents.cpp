/*
 * Enters the core's component types in the engine's registry, each under the string that templates
 * use for it.
 */
#include "core/app/CoreComponents.h"

#include "core/assets/SpriteResComponent.h"
#include "core/ui/ButtonWarp.h"
#include "core/ui/CustomEventHandler.h"
#include "core/ui/TipViewComponent.h"
#include "core/ui/UIButtonWithMultiple.h"
#include "core/ui/UIEventHandlerWithMultiple.h"
#include "core/ui/WidgetComponents.h"
#include "engine/core/Registry.h"

void RegisterCoreComponents() {
  using engine::ComponentRegistry;
  // The string, not the C++ type, is what a template is matched by, so renaming a class must not
  // change it.
  ComponentRegistry::Register<SpriteResComponent>("SpriteResComponent");
  ComponentRegistry::Register<CustomEventHandler>("CustomEventHandler");
  ComponentRegistry::Register<UIEventHandlerWithMultiple>("UIEventHandlerWithMultiple");
  ComponentRegistry::Register<UIButtonWithMultiple>("UIButtonWithMultiple");
  ComponentRegistry::Register<ButtonWarp>("ButtonWarp");
  ComponentRegistry::Register<TipViewComponent>("TipViewComponent");
  // The widget components have a registration function of their own.
  RegisterWidgetComponents();
}

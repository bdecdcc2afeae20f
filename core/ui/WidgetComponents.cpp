#include "core/ui/WidgetComponents.h"

#include "core/ui/EmptyImage.h"
#include "core/ui/Gradient.h"
#include "core/ui/LoopScrollView.h"
#include "core/ui/MutiRect.h"
#include "core/ui/MyMask.h"
#include "core/ui/RevertMask.h"
#include "core/ui/UIImageWithText.h"
#include "engine/core/Registry.h"

void RegisterWidgetComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<LoopScrollView>("LoopScrollView");
  ComponentRegistry::Register<MutiRect>("MutiRect");
  ComponentRegistry::Register<RevertMask>("RevertMask");
  ComponentRegistry::Register<EmptyImage>("EmptyImage");
  ComponentRegistry::Register<Gradient>("Gradient");
  ComponentRegistry::Register<MyMask>("MyMask");
  ComponentRegistry::Register<UIImageWithText>("UIImageWithText");
}

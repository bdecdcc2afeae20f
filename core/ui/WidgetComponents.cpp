/*
 * Enters each shared widget class in the component registry under a text name, so that a component
 * named in a template can be made as its C++ type.
 */
#include "core/ui/WidgetComponents.h"

#include "core/ui/AnimatorWidget.h"
#include "core/ui/EmptyImage.h"
#include "core/ui/Gradient.h"
#include "core/ui/LoopScrollView.h"
#include "core/ui/MutiRect.h"
#include "core/ui/MyMask.h"
#include "core/ui/ObjDoScale.h"
#include "core/ui/PageView.h"
#include "core/ui/RevertMask.h"
#include "core/ui/SliderButton.h"
#include "core/ui/SpriteAnimation.h"
#include "core/ui/TextMesh.h"
#include "core/ui/UICenterOnChild.h"
#include "core/ui/UIImageWithText.h"
#include "core/ui/UIPagePoint.h"
#include "core/ui/UIRotate.h"
#include "core/ui/UIScrollViewNevigation.h"
#include "engine/core/Registry.h"

// Must run before a template that uses one of these names is loaded. A new widget needs its
// include and a line here.
void RegisterWidgetComponents() {
  using engine::ComponentRegistry;
  // The name is a literal, not derived from the class: renaming a class must leave the text alone,
  // or templates that carry the old name no longer match.
  ComponentRegistry::Register<LoopScrollView>("LoopScrollView");
  ComponentRegistry::Register<PageView>("PageView");
  ComponentRegistry::Register<UICenterOnChild>("UICenterOnChild");
  // Has its own entry, as an entry covers exactly the named type.
  ComponentRegistry::Register<UICenterOnChildWithPage>("UICenterOnChildWithPage");
  ComponentRegistry::Register<UIPagePoint>("UIPagePoint");
  ComponentRegistry::Register<UIScrollViewNevigation>("UIScrollViewNevigation");
  ComponentRegistry::Register<MutiRect>("MutiRect");
  ComponentRegistry::Register<RevertMask>("RevertMask");
  ComponentRegistry::Register<EmptyImage>("EmptyImage");
  ComponentRegistry::Register<Gradient>("Gradient");
  ComponentRegistry::Register<MyMask>("MyMask");
  ComponentRegistry::Register<UIImageWithText>("UIImageWithText");
  ComponentRegistry::Register<TextMesh>("TextMesh");
  ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
  ComponentRegistry::Register<SpriteUpdateAnimation>("SpriteUpdateAnimation");
  ComponentRegistry::Register<SliderButton>("SliderButton");
  ComponentRegistry::Register<UIRotate>("UIRotate");
  ComponentRegistry::Register<ObjDoScale>("ObjDoScale");
  ComponentRegistry::Register<AnimatorWidget>("AnimatorWidget");
}

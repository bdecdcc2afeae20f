/*
 * Holds the widget references of the chapter select screen and lists them by name in Reflect; the
 * mediator fills them in.
 */
#pragma once
// The chapter select screen's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/levels/SelectItem.h"

class SelectLevelViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  // Never used as a level button itself: the mediator copies it under tran_itemParent and hides
  // it.
  engine::Ref<SelectItem> item;                        // the button template inside the list
  engine::Ref<engine::RectTransform> tran_itemParent;  // the list
  engine::Ref<engine::Button> btn_back;
  engine::Ref<engine::Text> txt_back;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("item", item);
    f("tran_itemParent", tran_itemParent);
    f("btn_back", btn_back);
    f("txt_back", txt_back);
  }
};

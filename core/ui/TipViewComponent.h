#pragma once
// The toast screen's widgets: the box that fades in and out, and its text.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TipViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTranTip;  // activated while a toast shows
  engine::Ref<engine::CanvasGroup> canvasGroupTip;
  engine::Ref<engine::Text> txtTip;

  void Reflect(engine::Fields& f) override {
    f("rectTranTip", rectTranTip);
    f("canvasGroupTip", canvasGroupTip);
    f("txtTip", txtTip);
  }
};

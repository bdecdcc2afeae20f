#pragma once
// A pointer-event forwarder that also holds images and texts for its template.

#include <vector>

#include "core/ui/CustomEventHandler.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIEventHandlerWithMultiple : public CustomEventHandler {
 public:
  std::vector<engine::Ref<engine::Image>> imgContents;
  std::vector<engine::Ref<engine::Text>> txtContents;

  void Reflect(engine::Fields& f) override {
    f("imgContents", imgContents);
    f("txtContents", txtContents);
  }
};

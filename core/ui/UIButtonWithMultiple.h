#pragma once
// A button that shows one of several images: the one at `initIndex` from its
// creation on, another after SetEnable.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIButtonWithMultiple : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  std::vector<engine::Ref<engine::Image>> imgContents;
  std::vector<engine::Ref<engine::Text>> txtContents;
  int initIndex = 0;  // the image now shown

  void Awake() override;
  // Shows the image at `index` instead of the current one; the current index changes nothing.
  // An index outside the images is logged and ignored.
  void SetEnable(int index);

  void Reflect(engine::Fields& f) override {
    f("btnClick", btnClick);
    f("imgContents", imgContents);
    f("txtContents", txtContents);
    f("initIndex", initIndex);
  }

 private:
  void ShowImage(int index, bool show);
};

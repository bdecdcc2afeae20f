#pragma once
// A two-state switch drawn as a slider with a label: on is the slider at 1
// and the label `openContent`, off is 0 and `offContent`. The screen binds
// `btnClick` and calls SetState.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SliderButton : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.1f;  // real time

  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Slider> sliderArea;
  engine::Ref<engine::Text> txtContent;  // optional
  std::string openContent;
  std::string offContent;
  bool isOn = false;

  // At once.
  void SetState(bool on);
  // The slider slides there in 0.1 s of real time; `isAnim` changes nothing.
  void SetState(bool on, bool isAnim);

  void Reflect(engine::Fields& fields) override;

 private:
  void SetLabel();
};

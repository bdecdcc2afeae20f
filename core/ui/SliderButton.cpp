/*
 * Stores the on/off state and pushes it into the slider and the label; one SetState overload jumps
 * to the new value, the other tweens there.
 */
#include "core/ui/SliderButton.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiTweens.h"

void SliderButton::SetState(bool on) {
  isOn = on;
  if (sliderArea != nullptr) {
    // A slide still running would carry the slider back to the old state.
    engine::Tweens::Kill(sliderArea.get());
    sliderArea->SetValue(on ? 1.0f : 0.0f);
  }
  SetLabel();
}

void SliderButton::SetState(bool on, bool) {
  isOn = on;
  if (sliderArea != nullptr) {
    engine::Tweens::Kill(sliderArea.get());
    // SetUpdate(true) puts the tween on unscaled time, so the slide also finishes while the game
    // is paused.
    engine::Tweens::Value(sliderArea.get(), on ? 1.0f : 0.0f, kSlideSeconds).SetUpdate(true);
  }
  SetLabel();
}

void SliderButton::SetLabel() {
  if (txtContent != nullptr) txtContent->SetText(isOn ? openContent : offContent);
}

void SliderButton::Reflect(engine::Fields& f) {
  f("btnClick", btnClick);
  f("sliderArea", sliderArea);
  f("txtContent", txtContent);
  f("openContent", openContent);
  f("offContent", offContent);
  f("isOn", isOn);
}

#pragma once
// The look and scope sensitivity sliders that the settings and pause screens
// share: a change goes to the camera manager at once and shows beside its
// slider in the default single-precision form ("0.5").
//
//   BindSensitivitySliders(SensitivitySlidersOf(component()));  // at registration
//   ShowSensitivitySliders(SensitivitySlidersOf(component()));  // at every opening

#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

struct SensitivitySliders {
  engine::Ref<engine::Slider> look;
  engine::Ref<engine::Text> lookValue;
  engine::Ref<engine::Slider> scope;  // the equipped sniper rifle's
  engine::Ref<engine::Text> scopeValue;
};

void BindSensitivitySliders(const SensitivitySliders& sliders);
// Each slider and its text show the camera's value; setting the slider raises its change, which
// writes the same value back.
void ShowSensitivitySliders(const SensitivitySliders& sliders);

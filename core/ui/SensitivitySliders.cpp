/*
 * Links two sliders to the camera manager both ways: binding sends it their changes, showing reads
 * its values back. Each bind adds listeners, so binding the same sliders twice would write each
 * change twice.
 */
#include "core/ui/SensitivitySliders.h"

#include "combat/scene/CameraManager.h"
#include "core/framework/NumberText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void BindSensitivitySliders(const SensitivitySliders& s) {
  // Captures its own copy of the text reference, as the struct may be gone when the slider moves.
  s.look->onValueChanged.AddListener([text = s.lookValue](float value) {
    CameraManager::Instance().SetSensitivity(value);
    text->SetText(NumberText::Shortest(value));
  });
  s.scope->onValueChanged.AddListener([text = s.scopeValue](float value) {
    CameraManager::Instance().SetSniperSensitivity(value);
    text->SetText(NumberText::Shortest(value));
  });
}

void ShowSensitivitySliders(const SensitivitySliders& s) {
  CameraManager& camera = CameraManager::Instance();
  const float look = camera.GetSensitivity();
  s.lookValue->SetText(NumberText::Shortest(look));
  s.look->SetValue(look);
  const float scope = camera.GetSniperSensitivity()->settingSentivity;
  s.scopeValue->SetText(NumberText::Shortest(scope));
  s.scope->SetValue(scope);
}

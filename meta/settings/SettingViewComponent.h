/*
 * Holds the references through which the settings mediator reaches the screen. The mediator writes
 * the captions when it registers and hands the switches and sliders to shared helpers, both to
 * bind them and to show them on opening. Reflect gives the engine each field under its name, so a
 * new widget needs a field and a line there.
 */
#pragma once
// The settings screen's widgets. Each switch is a pair of buttons of which only
// the one for the current setting shows.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SettingViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Button> btn_BGclose;
  engine::Ref<engine::Text> txt_close;
  engine::Ref<engine::Text> txt_sound;
  engine::Ref<engine::Text> txt_shake;
  engine::Ref<engine::Text> txt_soundOff;
  engine::Ref<engine::Text> txt_soundOn;
  engine::Ref<engine::Text> txt_shakeOff;
  engine::Ref<engine::Text> txt_shakeOn;
  engine::Ref<engine::Button> btn_soundOff;
  engine::Ref<engine::Button> btn_soundOn;
  engine::Ref<engine::Button> btn_shakeOff;
  engine::Ref<engine::Button> btn_shakeOn;
  // The music switch has a caption but no Off and On texts of its own, unlike sound and shake, so
  // SetTexts fills only the caption.
  engine::Ref<engine::Text> txt_music;
  engine::Ref<engine::Button> btn_musicOff;
  engine::Ref<engine::Button> btn_musicOn;
  engine::Ref<engine::Text> txt_sensitivity;
  // A text, not a slider: SlidersOf pairs it with slider_sensitivity.
  engine::Ref<engine::Text> slider_value;
  engine::Ref<engine::Slider> slider_sensitivity;
  engine::Ref<engine::Text> txt_sniperSensitivity;
  // The scope's counterpart of slider_value, paired with sniperSlider_sensitivity in the same way.
  engine::Ref<engine::Text> sniperSlider_value;
  engine::Ref<engine::Slider> sniperSlider_sensitivity;
  engine::Ref<engine::Button> btn_policy;
  engine::Ref<engine::Button> btn_agreement;
  engine::Ref<engine::Text> Txt_policy;
  engine::Ref<engine::Text> Txt_agreement;

  // Each key repeats its field's spelling, down to the capital T of Txt_policy; rename a field and
  // its key together, along with whatever data uses that key.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("btn_BGclose", btn_BGclose);
    f("txt_close", txt_close);
    f("txt_sound", txt_sound);
    f("txt_shake", txt_shake);
    f("txt_soundOff", txt_soundOff);
    f("txt_soundOn", txt_soundOn);
    f("txt_shakeOff", txt_shakeOff);
    f("txt_shakeOn", txt_shakeOn);
    f("btn_soundOff", btn_soundOff);
    f("btn_soundOn", btn_soundOn);
    f("btn_shakeOff", btn_shakeOff);
    f("btn_shakeOn", btn_shakeOn);
    f("txt_music", txt_music);
    f("btn_musicOff", btn_musicOff);
    f("btn_musicOn", btn_musicOn);
    f("txt_sensitivity", txt_sensitivity);
    f("slider_value", slider_value);
    f("slider_sensitivity", slider_sensitivity);
    f("txt_sniperSensitivity", txt_sniperSensitivity);
    f("sniperSlider_value", sniperSlider_value);
    f("sniperSlider_sensitivity", sniperSlider_sensitivity);
    f("btn_policy", btn_policy);
    f("btn_agreement", btn_agreement);
    f("Txt_policy", Txt_policy);
    f("Txt_agreement", Txt_agreement);
  }
};

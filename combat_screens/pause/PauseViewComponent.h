#pragma once
// The pause screen's widgets. Each switch is a pair of buttons of which only
// the one for the current setting shows.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PauseViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;  // back into the battle
  engine::Ref<engine::Text> txt_close;
  engine::Ref<engine::Button> btn_back;  // out to the main menu
  engine::Ref<engine::Text> txt_back;
  engine::Ref<engine::Text> txt_sound;
  engine::Ref<engine::Button> btn_soundOn;
  engine::Ref<engine::Button> btn_soundOff;
  engine::Ref<engine::Text> txt_soundOn;
  engine::Ref<engine::Text> txt_soundOff;
  engine::Ref<engine::Text> txt_shake;
  engine::Ref<engine::Button> btn_shakeOn;
  engine::Ref<engine::Button> btn_shakeOff;
  engine::Ref<engine::Text> txt_shakeOn;
  engine::Ref<engine::Text> txt_shakeOff;
  engine::Ref<engine::Text> txt_music;
  engine::Ref<engine::Button> btn_musicOn;
  engine::Ref<engine::Button> btn_musicOff;
  engine::Ref<engine::Text> txt_sensitivity;
  engine::Ref<engine::Slider> slider_sensitivity;
  engine::Ref<engine::Text> slider_value;
  engine::Ref<engine::Text> txt_SniperSensitivity;
  engine::Ref<engine::Slider> sniperSlider_sensitivity;
  engine::Ref<engine::Text> sniperSslider_value;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("txt_close", txt_close);
    f("btn_back", btn_back);
    f("txt_back", txt_back);
    f("txt_sound", txt_sound);
    f("btn_soundOn", btn_soundOn);
    f("btn_soundOff", btn_soundOff);
    f("txt_soundOn", txt_soundOn);
    f("txt_soundOff", txt_soundOff);
    f("txt_shake", txt_shake);
    f("btn_shakeOn", btn_shakeOn);
    f("btn_shakeOff", btn_shakeOff);
    f("txt_shakeOn", txt_shakeOn);
    f("txt_shakeOff", txt_shakeOff);
    f("txt_music", txt_music);
    f("btn_musicOn", btn_musicOn);
    f("btn_musicOff", btn_musicOff);
    f("txt_sensitivity", txt_sensitivity);
    f("slider_sensitivity", slider_sensitivity);
    f("slider_value", slider_value);
    f("txt_SniperSensitivity", txt_SniperSensitivity);
    f("sniperSlider_sensitivity", sniperSlider_sensitivity);
    f("sniperSslider_value", sniperSslider_value);
  }
};

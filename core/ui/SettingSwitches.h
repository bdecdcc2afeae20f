#pragma once
// The sound, vibration and music switches that the settings and pause screens
// share: the same six buttons, the flags of GameGlobalData, and one path for
// what a flip changes at once (the audio manager's switches; vibration reads
// its flag at every vibration).
//
//   BindSettingSwitches(SettingSwitchesOf(component()));  // at registration
//   ShowSettingSwitches(SettingSwitchesOf(component()));  // at every opening

#include "engine/core/Object.h"

namespace engine {
class Button;
}

struct SettingSwitchButtons {
  engine::Ref<engine::Button> soundOn, soundOff;
  engine::Ref<engine::Button> shakeOn, shakeOff;
  engine::Ref<engine::Button> musicOn, musicOff;
};

// The buttons of a screen component that names them btn_soundOn, btn_soundOff and so on.
template <class Component>
SettingSwitchButtons SettingSwitchesOf(const Component& c) {
  return {c.btn_soundOn, c.btn_soundOff, c.btn_shakeOn, c.btn_shakeOff, c.btn_musicOn, c.btn_musicOff};
}

void BindSettingSwitches(const SettingSwitchButtons& buttons);
// Each pair shows the button of its flag's current value.
void ShowSettingSwitches(const SettingSwitchButtons& buttons);

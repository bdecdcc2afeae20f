#pragma once
// Helpers the screens bind their buttons with.

#include <functional>
#include <string>

namespace engine {
class Button;
}

class GameExtensions {
 public:
  using SoundPlayer = std::function<void(const std::string& clipName)>;

  // Each click first asks for the clip ("ui_button", "ui_viewClose", "ui_select") and then runs
  // `action` when it is set.
  static void AddListenerWithSound(engine::Button* btn, std::function<void()> action, std::string clipName);

  // Plays a button's clip on the clip's own source, only when that source is idle and sound is
  // on; the audio manager sets it when it starts. Until then clicks are silent.
  static void SetButtonSoundPlayer(SoundPlayer player);

 private:
  static inline SoundPlayer _playButtonSound;
};

/*
 * Wraps a button's action in a listener that plays the click sound first.
 */
#include "core/ui/GameExtensions.h"

#include <utility>

#include "engine/ui/Button.h"

void GameExtensions::AddListenerWithSound(engine::Button* btn, std::function<void()> action, std::string clipName) {
  btn->onClick.AddListener([action = std::move(action), clipName = std::move(clipName)] {
    // The player is looked up at each click, so buttons bound before it was set get their sound
    // too.
    if (_playButtonSound) _playButtonSound(clipName);
    if (action) action();
  });
}

void GameExtensions::SetButtonSoundPlayer(SoundPlayer player) { _playButtonSound = std::move(player); }

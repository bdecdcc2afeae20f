/*
 * Passes each pair of buttons with its flag to the shared switch helpers, to bind or to show it.
 * Sound and music also pass a function that hands the new state to the audio manager; shake passes
 * its flag alone.
 */
#include "core/ui/SettingSwitches.h"

#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/ui/SwitchPair.h"

void BindSettingSwitches(const SettingSwitchButtons& b) {
  BindSwitch(b.soundOn, b.soundOff, GameGlobalData::isSound, [](bool on) { AudioManager::Instance().SwitchSound(on); });
  BindSwitch(b.shakeOn, b.shakeOff, GameGlobalData::IsShake);
  BindSwitch(b.musicOn, b.musicOff, GameGlobalData::isMusic, [](bool on) { AudioManager::Instance().SwitchMusic(on); });
}

void ShowSettingSwitches(const SettingSwitchButtons& b) {
  ShowSwitch(b.soundOn, b.soundOff, GameGlobalData::isSound);
  ShowSwitch(b.shakeOn, b.shakeOff, GameGlobalData::IsShake);
  ShowSwitch(b.musicOn, b.musicOff, GameGlobalData::isMusic);
}

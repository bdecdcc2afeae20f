#pragma once
// Plays every sound of the game by clip name. All 66 clips (AudioClipList)
// load from their bundles in one go during the menu loading chain. Music
// loops on the first of four music sources; fire-and-forget sounds take a
// free source of a pool that grows and never shrinks; a "named" sound has a
// source of its own per clip name, so it can be kept from overlapping itself
// or be stopped by name; and a named sound can report its end through the
// battle timers, pausing with the battle.
//
// The player's sound and music switches gate playback; sound also needs the
// country's sound-and-blood switch. The settings and pause screens flip them
// through SwitchSound and SwitchMusic, which change what is heard at once.
//
// Sources are held weakly: one whose object is gone (a new engine for another
// run in the same process, say) is dropped from the lists and made again when
// its name is next asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* OBJECT_NAME = "AudioManager";
  static constexpr int _audioSourceCount = 10;   // pooled sources added per clip group
  static constexpr int _audioBgmCount = 2;       // music sources added per clip group
  static constexpr float BGM_DELAY = 0.2f;       // seconds of game time before music starts
  static constexpr float FINISH_MARGIN = 0.06f;  // after a clip's length before its end is reported

  // Where the player's switches are read. The start-up binds them to the shared
  // game state; unbound, both read as off.
  struct Switches {
    std::function<bool()> isSound;
    std::function<bool()> isMusic;
  };
  void BindSwitches(Switches switches) { _switches = std::move(switches); }

  using MissingHandler = std::function<void(const std::vector<std::string>& missingClips)>;

  // Makes the sources and requests every clip; "LOAD_AUDIO_FINISH" is sent when
  // the last one is in. When every request is answered and some clips are
  // missing, they are logged by name and `onIncomplete` runs instead.
  void Init(MissingHandler onIncomplete = nullptr);

  // Music on: the clip loops on the first music source 0.2 s later. Music off: nothing, also not later.
  void PlayBgm(const std::string& name);
  // Sound on: the clip once on a free pooled source.
  void PlaySound(const std::string& name);
  // Sound on: the clip as a one-shot on the name's own source; calls overlap.
  void PlaySpeciSound(const std::string& name);
  // Sound on and the name's source silent: plays the clip with `isLoop`; false otherwise.
  bool PlaySpeciSound(const std::string& name, bool isLoop);
  // Sound on and the name's source silent: plays the clip, looping unchanged; false otherwise.
  bool PlaySpeciSoundFinishPlay(const std::string& name);
  // Sound on and the name's source playing: sets its volume.
  void SetPlaySpeciVolume(const std::string& name, float volume);
  void StopSpeciSound(const std::string& name);
  // Plays the clip on the name's own source and runs `action` once it has
  // ended, on a battle timer named `name`. Nothing when that source is still
  // playing. With sound off nothing is heard, but the wait and the action
  // still come (and a second call during the wait does nothing, as while the
  // clip plays), so whatever waits for the sound goes on.
  void SoundFinishCallBack(const std::string& name, std::function<void()> action);
  // Stops every named and pooled source; music goes on.
  void StopAllSound();
  // Stops the first pooled source whose clip has that name.
  void StopSound(const std::string& name);
  // Silences every pooled and named source without stopping it.
  void StopAllAudio();
  void PauseBGM();
  // Silences every music source without stopping it.
  void StopBGM();
  // Sets `sound` on every pooled and named source; `bgm` is not applied.
  void SetAllVolume(float bgm, float sound);
  void SetBgmVolume(float bgm);

  // The switches as the settings and pause screens flip them, after the flag has changed.
  // Off silences every sound, those playing included; on sets every sound to full volume.
  void SwitchSound(bool on);
  // Off silences the music. On brings it back at full volume, and starts the music last asked
  // for (the menu's before any) when none is playing and no battle holds it paused.
  void SwitchMusic(bool on);

  // The loaded clip of that name, or (logged) a silent one-sample clip.
  std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& name) const;

  bool IsSoundOn() const;
  bool IsMusicOn() const;
  // The listed clips not loaded (yet).
  std::vector<std::string> MissingClips() const;

  int loadCount() const { return _loadCount; }
  int loadIndex() const { return _loadIndex; }
  float volumeSound() const { return _volumeSound; }
  float volumeBgm() const { return _volumeBgm; }
  engine::GameObject* obj() const { return _obj.get(); }
  // The live sources, in pool order.
  std::vector<engine::AudioSource*> audioSourceList() const { return Live(_audioSourceList); }
  std::vector<engine::AudioSource*> audioBgmList() const { return Live(_audioBgmList); }
  // The name's own source, or none before its first use.
  engine::AudioSource* FindSpeciSource(const std::string& name) const;

 private:
  friend class Singleton<AudioManager>;
  AudioManager() = default;

  void AddClipGroup(const auto& names, std::string_view extension);
  void ReceiveClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip);
  using SourceRef = engine::Ref<engine::AudioSource>;
  static std::vector<engine::AudioSource*> Live(const std::vector<SourceRef>& sources);
  // Forgets every source whose object is gone; the lists then hold live sources only.
  void DropDeadSources();
  engine::AudioSource* MakeSource(bool loop);
  // The first music source; none before the clips are in.
  engine::AudioSource* BgmSource();
  engine::AudioSource* SpeciSource(const std::string& name);
  // Sound off and the end of this name's earlier silent play still to come.
  bool IsWaitingSilently(const std::string& name) const;

  Switches _switches;
  MissingHandler _onIncomplete;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> _audioClipDic;
  std::vector<SourceRef> _audioSourceList;
  std::vector<SourceRef> _audioBgmList;
  std::map<std::string, SourceRef> _speciAudioPool;
  engine::Ref<engine::GameObject> _obj;
  float _volumeSound = 1;
  float _volumeBgm = 1;
  int _loadCount = 0;
  int _loadIndex = 0;
  int _answered = 0;  // clip requests answered, with a clip or without
  std::string _bgmName = "bgm_main1";  // the music last asked for, also while music is off
  bool _bgmHeld = false;               // paused by a battle until the next PlayBgm
};

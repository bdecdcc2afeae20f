/*
 * Requests the listed clips from the bundle manager, collects them by name and plays them through
 * audio sources that sit together on one persistent object. Init sets the expected count, makes
 * the sources and sends the requests; the answers come back through ReceiveClip, which ends either
 * by announcing the finished load or by reporting the missing clips. Playback takes a source from
 * the music list, the pool or the per-name map, and its clip from GetAudioClip. Sounds are gated
 * by IsSoundOn and music by IsMusicOn, while PlaySound and PlayBgm also apply the stored volumes.
 */
#include "core/assets/AudioManager.h"

#include <string_view>

#include "combat/battle/TimerBattleManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioClipList.h"
#include "core/data/CountryConfig.h"
#include "core/framework/Timer.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"

void AudioManager::Init(MissingHandler onIncomplete) {
  _onIncomplete = std::move(onIncomplete);
  // Set before any request goes out, because ReceiveClip compares its counters with it.
  _loadCount = AudioClipList::kClipCount;
  AddClipGroup(AudioClipList::mp3Names, AudioClipList::kMp3Extension);
  AddClipGroup(AudioClipList::wavNames, AudioClipList::kWavExtension);
  SetAllVolume(1, _switches.isSound && _switches.isSound() ? 1.0f : 0.0f);
}

// Runs once per extension, so the two calls in Init leave 2 x 10 = 20 pooled sources and 2 x 2 = 4
// music sources.
void AudioManager::AddClipGroup(const auto& names, std::string_view extension) {
  for (int i = 0; i < _audioSourceCount; ++i) _audioSourceList.push_back(MakeSource(false));
  for (int i = 0; i < _audioBgmCount; ++i) _audioBgmList.push_back(MakeSource(true));
  auto* bundles = Game::ABSystem::AssetBundleManager::Instance();
  for (std::string_view listed : names) {
    std::string name(listed);
    // The name is captured by value because the answer comes on a later frame, when the loop
    // variable is gone.
    bundles->Load(AudioClipList::BundlePath(name, extension), [this, name](auto info) {
      // A bundle that failed and a bundle without the clip both arrive as null, so either way the
      // request counts as answered.
      ReceiveClip(name, info ? info->template Require<engine::AudioClip>(_obj.get()) : nullptr);
    });
  }
}

void AudioManager::ReceiveClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
  ++_answered;
  if (clip) {
    // Keyed by the clip's own name, not the requested one; MissingClips and GetAudioClip find it
    // only if the two agree.
    _audioClipDic.emplace(clip->name(), clip);
    // Reached only when all 66 clips are in; a single failure keeps the count below that, and
    // neither the menu music nor the notification follows from here.
    if (++_loadIndex == _loadCount) {
      PlayBgm("bgm_main1");
      ApplicationFacade::Instance().SendNotification("LOAD_AUDIO_FINISH");
    }
  } else {
    engine::Debug::LogError("AudioManager: clip " + name + " could not be loaded or holds no clip");
  }
  // Goes on only at the last answer and only if something failed: 66 answered with 65 loaded
  // reports one clip, while 40 answered returns and waits for the rest.
  if (_answered != _loadCount || _loadIndex == _loadCount) return;
  std::vector<std::string> missing = MissingClips();
  std::string names;
  for (const std::string& each : missing) names += (names.empty() ? "" : ", ") + each;
  engine::Debug::LogError("AudioManager: every clip request was answered but these clips are missing: " + names);
  if (_onIncomplete) _onIncomplete(missing);
}

engine::AudioSource* AudioManager::MakeSource(bool loop) {
  if (!_obj) {
    // Made with the first source, at the clips' load or a sound asked for before it.
    engine::GameObject* obj = engine::GameObject::Create(OBJECT_NAME);
    obj->AddComponent<engine::AudioListener>();
    // Without this a scene change would destroy the object, and the listener and every source on
    // it.
    engine::Object::DontDestroyOnLoad(obj);
    _obj = obj;
  }
  auto* source = _obj->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->loop = loop;
  return source;
}

// Creates the entry on first use; the reference into the map is what stores the new source under
// its name. Callers that only stop or adjust a sound use FindSpeciSource instead, which adds
// nothing.
engine::AudioSource* AudioManager::SpeciSource(const std::string& name) {
  engine::AudioSource*& source = _speciAudioPool[name];
  if (!source) source = MakeSource(false);
  return source;
}

engine::AudioSource* AudioManager::FindSpeciSource(const std::string& name) const {
  auto it = _speciAudioPool.find(name);
  return it == _speciAudioPool.end() ? nullptr : it->second;
}

std::vector<engine::AudioSource*> AudioManager::SpeciSources() const {
  std::vector<engine::AudioSource*> sources;
  for (const auto& [name, source] : _speciAudioPool) sources.push_back(source);
  return sources;
}

bool AudioManager::IsSoundOn() const {
  // The reader is tested before it is called, since calling an empty std::function throws.
  return _switches.isSound && _switches.isSound() && CountryConfig::Instance().IsOpenBlood();
}

bool AudioManager::IsMusicOn() const { return _switches.isMusic && _switches.isMusic(); }

void AudioManager::PlayBgm(const std::string& name) {
  // Recorded before the switch is checked, so music asked for while music is off is what
  // SwitchMusic starts later. Clearing the hold here is likewise independent of the switch.
  _bgmName = name;
  _bgmHeld = false;
  if (!IsMusicOn()) return;
  Timer::Register(BGM_DELAY, [this, name] {
    if (_audioBgmList.empty()) return;
    engine::AudioSource* source = _audioBgmList.front();
    source->clip = GetAudioClip(name);
    // The volume is read when the delay ends, so music switched off within those 0.2 s starts at
    // volume 0 and becomes audible again once SwitchMusic raises it.
    source->SetVolume(_volumeBgm);
    source->loop = true;
    source->Play();
  });
}

void AudioManager::PlaySound(const std::string& name) {
  if (!IsSoundOn()) return;
  engine::AudioSource* free = nullptr;
  for (engine::AudioSource* source : _audioSourceList) {
    if (!source->isPlaying()) {
      free = source;
      break;
    }
  }
  // With all 20 initial sources busy, the next sound adds a 21st, which stays in the pool for
  // reuse.
  if (!free) {
    free = MakeSource(false);
    _audioSourceList.push_back(free);
  }
  free->SetVolume(_volumeSound);
  free->clip = GetAudioClip(name);
  free->loop = false;
  free->Play();
}

void AudioManager::PlaySpeciSound(const std::string& name) {
  if (!IsSoundOn()) return;
  SpeciSource(name)->PlayOneShot(GetAudioClip(name));
}

bool AudioManager::PlaySpeciSound(const std::string& name, bool isLoop) {
  if (!IsSoundOn()) return false;
  engine::AudioSource* source = SpeciSource(name);
  // A sound already running on this name's source is left alone; the false result tells the caller
  // that nothing was started.
  if (source->isPlaying()) return false;
  source->loop = isLoop;
  source->clip = GetAudioClip(name);
  source->Play();
  return true;
}

bool AudioManager::PlaySpeciSoundFinishPlay(const std::string& name) {
  if (!IsSoundOn()) return false;
  engine::AudioSource* source = SpeciSource(name);
  if (source->isPlaying()) return false;
  source->clip = GetAudioClip(name);
  source->Play();
  return true;
}

void AudioManager::SetPlaySpeciVolume(const std::string& name, float volume) {
  if (!IsSoundOn()) return;
  engine::AudioSource* source = FindSpeciSource(name);
  if (source && source->isPlaying()) source->SetVolume(volume);
}

void AudioManager::StopSpeciSound(const std::string& name) {
  engine::AudioSource* source = FindSpeciSource(name);
  if (source && source->isPlaying()) source->Stop();
}

// The timer runs whether or not the clip is heard, so the action does not depend on the sound
// switch. While the clip plays the source itself blocks a repeated call; in the silent case the
// pending timer does.
void AudioManager::SoundFinishCallBack(const std::string& name, std::function<void()> action) {
  engine::AudioSource* source = SpeciSource(name);
  if (source->isPlaying() || IsWaitingSilently(name)) return;
  source->clip = GetAudioClip(name);
  if (IsSoundOn()) source->Play();
  // A clip of 1.5 s reports its end after 1.56 s. The clip can be dereferenced here because
  // GetAudioClip returns a substitute for an unknown name.
  TimerBattleManager::Instance().AddTimer(name, source->clip->length() + FINISH_MARGIN,
                                          [this, name, action = std::move(action)] {
                                            // Also ends a source that an earlier PlaySpeciSound
                                            // left looping, which would otherwise play on past the
                                            // reported end.
                                            StopSpeciSound(name);
                                            if (action) action();
                                          });
}

bool AudioManager::IsWaitingSilently(const std::string& name) const {
  // With sound off the silent wait stands for the clip playing.
  return !IsSoundOn() && TimerBattleManager::Instance().IsPending(name);
}

void AudioManager::StopAllSound() {
  for (engine::AudioSource* source : SpeciSources()) {
    if (source->isPlaying()) source->Stop();
  }
  for (engine::AudioSource* source : _audioSourceList) {
    if (source->isPlaying()) source->Stop();
  }
}

void AudioManager::StopSound(const std::string& name) {
  for (engine::AudioSource* source : _audioSourceList) {
    if (source->clip && source->clip->name() == name) {
      source->Stop();
      return;
    }
  }
}

void AudioManager::StopAllAudio() {
  // The stored _volumeSound stays as it is; SwitchSound follows with SetAllVolume to store the 0
  // as well.
  for (engine::AudioSource* source : _audioSourceList) source->SetVolume(0);
  for (engine::AudioSource* source : SpeciSources()) source->SetVolume(0);
}

void AudioManager::PauseBGM() {
  // Only PlayBgm clears this, so switching music off and on during the pause does not restart it.
  _bgmHeld = true;
  for (engine::AudioSource* source : _audioBgmList) source->Pause();
}

void AudioManager::StopBGM() {
  for (engine::AudioSource* source : _audioBgmList) source->SetVolume(0);
}

void AudioManager::SetAllVolume(float bgm, float sound) {
  _volumeSound = sound;
  for (engine::AudioSource* source : _audioSourceList) source->SetVolume(sound);
  for (engine::AudioSource* source : SpeciSources()) source->SetVolume(sound);
}

void AudioManager::SetBgmVolume(float bgm) {
  _volumeBgm = bgm;
  for (engine::AudioSource* source : _audioBgmList) source->SetVolume(bgm);
}

void AudioManager::SwitchSound(bool on) {
  if (on) {
    SetAllVolume(0.5f, 1);
    return;
  }
  StopAllAudio();
  SetAllVolume(0, 0);
}

void AudioManager::SwitchMusic(bool on) {
  if (!on) {
    StopBGM();
    SetBgmVolume(0);
    return;
  }
  SetBgmVolume(1);
  bool playing = !_audioBgmList.empty() && _audioBgmList.front()->isPlaying();
  // Music that was merely silenced is still playing and needs only the volume set above. PlayBgm
  // checks the switch itself, so the player's flag must already be on when this runs.
  if (!playing && !_bgmHeld) PlayBgm(_bgmName);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(const std::string& name) const {
  auto it = _audioClipDic.find(name);
  if (it != _audioClipDic.end()) return it->second;
  engine::Debug::LogError("GetAudioClip name is null " + name);
  return engine::AudioClip::Create("", 1, 1, 1, false);
}

// Walks the tables rather than the loaded clips, so the result keeps the request order, mp3 names
// first.
std::vector<std::string> AudioManager::MissingClips() const {
  std::vector<std::string> missing;
  auto collect = [&](const auto& names) {
    for (std::string_view name : names) {
      if (!_audioClipDic.contains(std::string(name))) missing.emplace_back(name);
    }
  };
  collect(AudioClipList::mp3Names);
  collect(AudioClipList::wavNames);
  return missing;
}

#pragma once
// Plays clips. One main clip (Play, Pause, Stop, `time`, `loop`) and any
// number of overlapping one-shots (PlayOneShot). The headless backend plays
// nothing: sources advance with game time (so they hold still at time scale
// 0) and a clip that is not looping ends after its length.
//
// Activation plays the clip of a source that plays on awake; deactivation
// or disabling stops the source.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;

  float volume() const { return volume_; }
  // Kept within 0..1.
  void SetVolume(float volume);

  // The clip from its start (again, when already playing); nothing without a clip.
  void Play();
  // Plays `clip` once beside whatever the source plays, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Ends the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause (or Play for the clip) goes on.
  void Pause();
  void UnPause();

  // The clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return time_; }
  // Within the clip's length.
  void SetTime(float seconds);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Advances by `seconds` of game time.
  void Advance(float seconds);

  // A sound this source makes now, for a front end's mixer. `serial` changes whenever that sound
  // starts again from its beginning (Play, SetTime, each one-shot), so a restart is told from a
  // sound that goes on.
  struct Sounding {
    const std::shared_ptr<AudioClip>& clip;
    float time;    // seconds into the clip
    float volume;  // the source's, times a one-shot's scale
    bool loop;
    unsigned serial;
  };
  // The clip while it plays, then every one-shot; nothing while paused.
  template <class F>
  void ForEachSounding(F&& f) const;

  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    float time;
    unsigned serial;
  };

  float volume_ = 1;
  bool playing_ = false;  // the main clip
  bool paused_ = false;
  float time_ = 0;
  unsigned clipSerial_ = 0, lastSerial_ = 0;
  std::vector<OneShot> oneShots_;
  SystemMembership<AudioSource> membership_;
};

template <class F>
void AudioSource::ForEachSounding(F&& f) const {
  if (paused_) return;
  if (playing_ && clip) f(Sounding{clip, time_, volume_, loop, clipSerial_});
  for (const OneShot& shot : oneShots_) f(Sounding{shot.clip, shot.time, volume_ * shot.volumeScale, false, shot.serial});
}

}  // namespace engine

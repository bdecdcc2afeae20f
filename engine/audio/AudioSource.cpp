/*
 * Keeps playback time for one main clip and a list of one-shots. Enabling joins the audio system,
 * whose Run advances each member by the frame's delta time; disabling stops everything and leaves.
 * One pause flag holds the clip and the one-shots together, and one counter numbers their starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct AudioSystem {
  static constexpr SystemPhase kPhase = SystemPhase::Late;
  static constexpr int kPriority = 600;
  static constexpr const char* kName = "audio";
  MemberList<AudioSource> members;
  void Run() {
    members.ForEach([](AudioSource* s) { s->Advance(Time::deltaTime); });
  }
};
}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioSource::Play() {
  if (!clip) return;
  // Only a paused main clip resumes. If just one-shots were paused, the clip starts from 0 and
  // they go on as well.
  bool resume = paused_ && playing_;
  paused_ = false;
  if (resume) return;
  playing_ = true;
  time_ = 0;
  clipSerial_ = ++lastSerial_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("AudioSource.PlayOneShot on " + name() + " with no clip");
    return;
  }
  oneShots_.push_back({std::move(oneShot), volumeScale, 0, ++lastSerial_});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Pausing a silent source does nothing, so a later PlayOneShot is not held back.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  time_ = clip ? Mathf::Clamp(seconds, 0.0f, clip->length()) : 0.0f;
  // A seek takes a new serial, so it counts as a restart.
  clipSerial_ = ++lastSerial_;
}

void AudioSource::Advance(float seconds) {
  if (paused_) return;
  if (playing_) {
    float length = clip ? clip->length() : 0.0f;
    time_ += seconds;
    if (time_ >= length) {
      if (loop && length > 0) {
        // Keeps the overshoot: with a 2 s clip, reaching 6.4 s continues at 0.4 s.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  for (OneShot& shot : oneShots_) shot.time += seconds;
  // `shot.clip` is never null because PlayOneShot refuses an empty clip.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length(); });
}

void AudioSource::Reflect(Fields& f) {
  f("clip", clip);
  f("volume", volume_);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
}

void AudioSource::OnAfterDeserialize() { SetVolume(volume_); }

void AudioSource::OnEnable() {
  membership_.Join<AudioSystem>(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  membership_.Leave();
}

}  // namespace engine

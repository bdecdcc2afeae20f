#pragma once
// Frame-by-frame sprite animation on the sprite renderer beside it. Its owner
// steps it with OnUpdate every frame (SpriteUpdateAnimation steps itself).
// It plays while enabled: Pause disables it, and a non-looping animation
// disables itself when it runs off its last frame and then runs the
// completion action. A negative rate plays backwards; 0 holds the frame.
// Frames are timed on real time unless `ignoreTimeScale` is off.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class SpriteAnimation : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> frames;
  int framerate = 20;  // frames per second
  bool loop = true;
  bool ignoreTimeScale = true;
  int frameIndex = 0;
  engine::Ref<engine::SpriteRenderer> mKestleSprite;  // found on first use
  float mUpdate = 0;                                  // when the next frame is due, seconds

  int framesPerSecond() const { return framerate; }
  void SetFramesPerSecond(int fps) { framerate = fps; }
  bool isPlaying() const { return enabled(); }
  // Seconds one run of the frames takes; 0 while the rate is 0.
  float GetAnimLength() const;

  // Plays on from the current frame; a finished non-looping animation starts again.
  void Play();
  void Pause() { SetEnabled(false); }
  void ResetToBeginning();
  // One step: the next frame once it is due.
  void OnUpdate();
  void OnComplete(std::function<void()> action) { _onComplete = std::move(action); }

  void Start() override { Play(); }
  void Reflect(engine::Fields& fields) override;

 protected:
  void UpdateSprite();

 private:
  int Direction() const { return framerate < 0 ? -1 : 1; }
  int FirstFrame() const { return framerate < 0 ? static_cast<int>(frames.size()) - 1 : 0; }
  float Now() const;

  std::function<void()> _onComplete;
};

// Steps itself every frame.
class SpriteUpdateAnimation : public SpriteAnimation {
 public:
  void Update() override { OnUpdate(); }
};

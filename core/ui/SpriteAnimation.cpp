/*
 * Advances a sprite index over time and writes the matching frame to the renderer. Play,
 * ResetToBeginning and OnUpdate choose the index, then UpdateSprite shows it and sets mUpdate, the
 * time up to which OnUpdate holds the frame. The enabled flag doubles as the play state.
 */
#include "core/ui/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/framework/GameUtils.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

float SpriteAnimation::Now() const { return ignoreTimeScale ? engine::Time::realtimeSinceStartup : engine::Time::time; }

// Uses the size of the rate, so 40 frames at -20 take 2 seconds.
float SpriteAnimation::GetAnimLength() const {
  return framerate == 0 ? 0 : static_cast<float>(frames.size()) / static_cast<float>(std::abs(framerate));
}

void SpriteAnimation::UpdateSprite() {
  if (mKestleSprite == nullptr) {
    mKestleSprite = GetComponent<engine::SpriteRenderer>();
    if (mKestleSprite == nullptr) {
      engine::Debug::LogWarning("SpriteAnimation " + name() + ": no SpriteRenderer beside it; stopped");
      SetEnabled(false);
      return;
    }
  }
  // A backwards rate waits as long between frames as a forwards one.
  if (framerate != 0) mUpdate = Now() + 1.0f / static_cast<float>(std::abs(framerate));
  // frameIndex is public and may be out of range. The clamp needs at least one frame, which the
  // callers here check first.
  frameIndex = std::clamp(frameIndex, 0, static_cast<int>(frames.size()) - 1);
  mKestleSprite->sprite = frames[static_cast<std::size_t>(frameIndex)];
}

void SpriteAnimation::Play() {
  if (frames.empty()) return;
  if (!enabled() && !loop) {
    // A finished run stays on its last index: with 5 frames, 4 + 1 = 5 is outside, so play
    // restarts at 0. One paused midway goes on.
    int next = frameIndex + Direction();
    if (next < 0 || next >= static_cast<int>(frames.size())) frameIndex = FirstFrame();
  }
  SetEnabled(true);
  UpdateSprite();
}

void SpriteAnimation::ResetToBeginning() {
  if (frames.empty()) return;
  frameIndex = FirstFrame();
  UpdateSprite();
}

void SpriteAnimation::OnUpdate() {
  // Paused or finished: the owner may go on calling, nothing advances.
  if (!enabled()) return;
  if (frames.empty()) {
    SetEnabled(false);
    return;
  }
  if (framerate == 0 || Now() <= mUpdate) return;
  int count = static_cast<int>(frames.size());
  int next = frameIndex + Direction();
  if (loop) {
    frameIndex = GameUtils::RepeatIndex(next, count);
    UpdateSprite();
  } else if (next >= 0 && next < count) {
    frameIndex = next;
    UpdateSprite();
  } else {
    // Disabled before the action runs, so an action that calls Play leaves the animation running.
    SetEnabled(false);
    if (_onComplete) _onComplete();
  }
}

void SpriteAnimation::Reflect(engine::Fields& f) {
  f("frames", frames);
  f("framerate", framerate);
  f("loop", loop);
  f("ignoreTimeScale", ignoreTimeScale);
  f("frameIndex", frameIndex);
}

/*
 * Runs the life of one tween: waiting out the delay, turning elapsed time into a loop and a
 * fraction, and ending. The manager calls Advance on top-level tweens, which uses up the delay and
 * hands the rest to Goto; Goto captures the start value once, applies the eased fraction and fires
 * the callbacks. Since a callback may kill, complete or restart the tween it runs in, those calls
 * raise the epoch, and Goto stops when the epoch is no longer the one it began with. Killing only
 * marks and buries the body; the manager resets it later.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenCore::SetTarget(Object* target) {
  state_.target = target;
  // A destroyed target reads as null, so this flag tells a lost target from one never set.
  state_.hasTarget = target != nullptr;
}

double TweenCore::FullDuration() const {
  // Tested before the endless case: a loop of no time counts as finished at once, which also keeps
  // Goto from dividing by zero.
  if (duration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * std::max(loops, 1);
}

TweenCore& TweenCore::Root() {
  TweenCore* root = this;
  while (root->state_.parent) root = root->state_.parent;
  return *root;
}

void TweenCore::Nest(TweenCore* sequence) {
  state_.parent = sequence;
  manager_->Unlist();
  // Sequences place tweens with Goto, which knows no delay.
  delay = 0;
  if (loops < 0) {
    Debug::LogWarning("Tween: endless loops inside a sequence run once");
    loops = 1;
  }
}

void TweenCore::Advance(double seconds) {
  if (!state_.playing || state_.complete || state_.killed || seconds <= 0) return;
  if (!Alive()) {
    KillQuietly();
    return;
  }
  if (state_.delayPending) {
    state_.delayPending = false;
    state_.delayLeft = delay;
  }
  if (state_.delayLeft > 0) {
    state_.delayLeft -= seconds;
    if (state_.delayLeft > 0) return;
    // With 0.1 left and a frame of 0.16, the tween starts 0.06 seconds in, so delays do not round
    // up to whole frames.
    seconds = -state_.delayLeft;  // what is left of the frame after the delay
    state_.delayLeft = 0;
  }
  Goto(state_.elapsed + seconds);
  if (state_.complete && autoKill && !state_.killed) Kill(false);
}

void TweenCore::Goto(double seconds) {
  if (state_.killed) return;
  const std::uint32_t epoch = epoch_;
  if (!Alive()) {
    // A lost target inside a sequence ends the outermost sequence, not just this tween.
    Root().KillQuietly();
    return;
  }
  if (!state_.started) {
    state_.started = true;
    Startup();
    if (Fire(onStart, epoch)) return;
  }
  const double full = FullDuration();
  state_.elapsed = std::clamp(seconds, 0.0, full);
  const bool finished = state_.elapsed >= full;
  std::int64_t loop;
  double fraction;
  // The end is set outright: three loops of 2 seconds at 6 would otherwise divide into loop 3 at
  // fraction 0, the start of a loop that does not exist.
  if (finished) {
    loop = std::max(loops, 1) - 1;
    fraction = 1;
  } else {
    loop = static_cast<std::int64_t>(std::floor(state_.elapsed / duration));
    fraction = state_.elapsed / duration - static_cast<double>(loop);
  }
  // With 2-second loops, 2.5 seconds is loop 1 at 0.25, shown as 0.75. An even number of loops
  // therefore ends at the start value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  // Linear stays in double, so that a sequence's timeline keeps the exact time.
  Apply(
      ease == Ease::Linear ? fraction : Easing::Evaluate(ease, static_cast<float>(fraction), easeParameter, easePeriod),
      loop);
  if (epoch != epoch_ || state_.killed) return;
  if (Fire(onUpdate, epoch)) return;
  if (!finished) {
    // Moving back from the end lets OnComplete fire again on the next arrival.
    state_.complete = false;
  } else if (!state_.complete) {
    state_.complete = true;
    Fire(onComplete, epoch);
  }
}

void TweenCore::Restart() {
  if (state_.killed) return;
  ++epoch_;
  state_.elapsed = 0;
  state_.delayPending = true;
  state_.complete = false;
  state_.playing = true;
  // A tween that never started has written nothing, so there is nothing to put back.
  if (state_.started && Alive()) Rewind();
}

void TweenCore::Complete() {
  if (state_.killed || state_.complete) return;
  ++epoch_;
  // An endless tween gets a finite end: 2.5 seconds into 1-second loops makes 3 loops.
  if (loops < 0 && duration > 0) loops = static_cast<int>(std::floor(state_.elapsed / duration)) + 1;
  state_.delayPending = false;
  state_.delayLeft = 0;
  Goto(FullDuration());
  if (state_.complete && autoKill && !state_.killed && !state_.parent) Kill(false);
}

void TweenCore::Kill(bool complete) {
  if (state_.killed) return;
  if (complete) {
    const bool keep = autoKill;
    autoKill = false;  // the kill below fires OnKill after OnComplete
    Complete();
    autoKill = keep;
    if (state_.killed) return;
  }
  Finish(false);
}

void TweenCore::KillQuietly() {
  if (!state_.killed) Finish(true);
}

void TweenCore::Finish(bool quietly) {
  // Set first, so handles read as inactive and a Kill from inside the callbacks returns at once.
  state_.killed = true;
  ++epoch_;
  OnKilled(quietly);
  if (!quietly) Fire(onKill, epoch_);
  manager_->Bury(*this);
}

bool TweenCore::Fire(std::function<void()>& callback, std::uint32_t epoch) {
  if (callback) {
    // Run from a local: the callback may replace itself while it runs.
    std::function<void()> running;
    running.swap(callback);
    try {
      running();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
      Debug::LogError("Exception in a tween callback: unknown exception");
    }
    if (!callback) callback.swap(running);
  }
  return epoch != epoch_ || state_.killed;
}

void TweenCore::Reset() {
  static_cast<TweenSettings&>(*this) = TweenSettings{};
  state_ = State{};
  // Raised, not zeroed, along with the generation, so no older epoch or handle matches the reused
  // body.
  ++epoch_;
  ++generation_;
}

}  // namespace engine

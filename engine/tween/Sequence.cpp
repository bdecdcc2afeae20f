/*
 * Plays tweens and callbacks at set places on one time line. The handle edits the body only until
 * it starts or is nested; Append, Join and Insert go through Place, which vets the tween, to
 * SequenceCore::Insert, which nests it and stretches the duration. In playback Apply turns the
 * eased fraction into a position and Step visits the items between the last position and the new
 * one. position_, loop_ and atLoopStart_ carry over between calls and have to be reset together.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// ---- handle

Sequence::Sequence(const SequenceCore& body) : Tween(body) {}

// Null means the edit is to be skipped: silently without a body, with a warning once the sequence
// has started or is nested.
SequenceCore* Sequence::Editable(const char* operation) const {
  auto* body = static_cast<SequenceCore*>(Body());
  if (body && (body->started() || body->nested())) {
    Debug::LogWarning(std::string("Tween: ") + operation + " ignored on a sequence that has started or is nested");
    return nullptr;
  }
  return body;
}

Sequence& Sequence::Append(Tween tween) {
  if (SequenceCore* body = Editable("Append")) Place(*body, body->duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Starts alongside the item added last: after a tween appended at 2 seconds, the joined one also
  // goes to 2, even if the first is longer.
  if (SequenceCore* body = Editable("Join")) Place(*body, body->lastInsertAt(), tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (SequenceCore* body = Editable("Insert")) Place(*body, std::max(atSeconds, 0.0f), tween);
  return *this;
}

void Sequence::Place(SequenceCore& body, double atSeconds, const Tween& tween) {
  TweenCore* inner = tween.Body();
  // Refuses a missing tween, the sequence itself, and a tween that already has a parent and would
  // be driven from two places.
  if (!inner || inner == &body || inner->nested()) {
    Debug::LogWarning("Tween: a sequence takes only a live tween that is in no sequence");
    return;
  }
  body.Insert(atSeconds, *inner);
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* body = Editable("AppendInterval")) body->Stretch(body->duration + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* body = Editable("PrependInterval")) body->Shift(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* body = Editable("AppendCallback")) body->InsertCallback(body->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceCore* body = Editable("InsertCallback"))
    body->InsertCallback(std::max(atSeconds, 0.0f), std::move(callback));
  return *this;
}

// ---- body

void SequenceCore::Insert(double atSeconds, TweenCore& tween) {
  const double start = atSeconds + tween.delay;  // a delay becomes part of the place
  tween.Nest(this);
  const double length = tween.FullDuration();
  // Placed at 2 with a delay of 0.5 and a length of 1, the tween fills 2.5 to 3.5. lastInsertAt_
  // stays 2, so a joined tween does not inherit the delay.
  items_.push_back({start, start + length, length, &tween, nullptr});
  lastInsertAt_ = atSeconds;
  Stretch(start + length);
}

void SequenceCore::InsertCallback(double atSeconds, std::function<void()> callback) {
  // A callback is an item without a tween whose start and end are the same.
  items_.push_back({atSeconds, atSeconds, 0, nullptr, std::move(callback)});
  lastInsertAt_ = atSeconds;
  Stretch(atSeconds);
}

void SequenceCore::Shift(double seconds) {
  for (Item& item : items_) {
    item.start += seconds;
    item.end += seconds;
  }
  lastInsertAt_ += seconds;
  duration += seconds;
}

bool SequenceCore::Animates(const Object* object) const {
  return TweenCore::Animates(object) || std::any_of(items_.begin(), items_.end(), [object](const Item& item) {
           return item.tween && item.tween->Animates(object);
         });
}

// One dead tween inside is enough to make the whole sequence count as dead; callbacks have no say.
bool SequenceCore::Alive() const {
  return TweenCore::Alive() &&
         std::all_of(items_.begin(), items_.end(), [](const Item& item) { return !item.tween || item.tween->Alive(); });
}

void SequenceCore::Apply(double easedFraction, std::int64_t loop) {
  const double to = easedFraction * duration;
  // Loops skipped by one long frame are passed over two at a time, keeping their direction.
  if (loop - loop_ > 3) loop_ += (loop - loop_ - 2) / 2 * 2;
  // Going from loop 0 to 10 skips 8 and walks the last 2; going to 9 skips 6 and walks 3.
  // Callbacks in skipped loops do not fire.
  while (loop_ < loop) {
    const bool wasForward = loopType != LoopType::Yoyo || loop_ % 2 == 0;
    // Finishes the old loop before the next begins, so items near its end are still reached. On
    // false the sequence has been stopped and its state must not be touched.
    if (!Step(wasForward ? duration : 0.0)) return;
    ++loop_;
    if (loopType == LoopType::Restart) {
      RewindTweens();
      position_ = 0;
      atLoopStart_ = true;
    }
  }
  Step(to);
}

bool SequenceCore::Step(double to) {
  // A callback may stop this sequence while the items are being walked; a changed epoch reveals
  // it.
  const std::uint32_t running = epoch();
  const double from = position_;
  const bool inclusive = atLoopStart_;
  // Stored before the visits, so nothing is written to the body after a callback has stopped it.
  position_ = to;
  atLoopStart_ = false;
  // False once a callback or a tween inside has stopped the sequence.
  auto visit = [&](Item& item) {
    if (!item.tween) return !Fire(item.callback, running);
    Place(item, to);
    return running == epoch() && !killed();
  };
  if (to >= from) {
    for (Item& item : items_) {
      // An item ending exactly at the old position was reached by the previous step and is left
      // out. A callback at 1 fires on the move from 0 to 1, not on the one from 1 to 2. At a loop
      // start the end counts too, or a callback at 0 would never fire.
      const bool reached = item.start <= to && (item.end > from || (inclusive && item.end >= from));
      if (reached && !visit(item)) return false;
    }
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      // The mirror of the forward test: a callback at the very end, fired on the way there, does
      // not fire again as a Yoyo loop turns back.
      const bool reached = it->start < from && it->end >= to;
      if (reached && !visit(*it)) return false;
    }
  }
  return true;
}

void SequenceCore::Place(Item& item, double to) {
  if (to >= item.end) {
    // Uses the stored length because subtracting start from end could miss it by a rounding error.
    item.tween->Goto(item.length);
  } else {
    item.tween->Goto(std::clamp(to - item.start, 0.0, item.length));
  }
}

void SequenceCore::RewindTweens() {
  // Runs from last to first, so where several tweens change the same value the earliest one has
  // the final word and its starting value remains.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].tween && items_[i].tween->started()) items_[i].tween->Goto(0);
  }
}

void SequenceCore::Rewind() {
  RewindTweens();
  position_ = 0;
  loop_ = 0;
  atLoopStart_ = true;
}

// The tweens inside end with their sequence, and a quiet end is passed on as a quiet one.
void SequenceCore::OnKilled(bool quietly) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    if (quietly) {
      item.tween->KillQuietly();
    } else {
      item.tween->Kill(false);
    }
  }
}

void SequenceCore::Reset() {
  TweenCore::Reset();
  items_.clear();
  lastInsertAt_ = 0;
  position_ = 0;
  loop_ = 0;
  atLoopStart_ = true;
  // Set after the base reset so that the sequence runs linearly and only the tweens inside bend
  // time.
  ease = Ease::Linear;
}

}  // namespace engine

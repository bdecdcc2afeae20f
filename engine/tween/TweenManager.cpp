/*
 * Owns the tween bodies, steps them once a frame and recycles the killed ones. Update first ends
 * tweens whose target is gone, then advances the rest on scaled or unscaled time, and finally
 * sweeps. Between sweeps killed bodies stay listed and intact, so callbacks can kill tweens while
 * the list is being walked; every loop therefore skips or tolerates killed and nested bodies.
 * Handles come back through Find, which rejects any that no longer match.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::uint32_t g_lastSerial = 0;  // tells one engine's handles from the next one's
}  // namespace

// The serial is raised before use, so the first is 1 and 0 stays free for empty handles.
TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(++g_lastSerial) {
  systemId_ = engine_.AddSystem(SystemPhase::Late, kSystemPriority, "Tweens", [this] { Update(); });
}

// The registered callback holds this manager's address, so it must go before the manager does.
TweenManager::~TweenManager() { engine_.RemoveSystem(systemId_); }

TweenManager& TweenManager::Current() { return Engine::Current().Extension<TweenManager>(); }

int TweenManager::NextKind() {
  static int next = 0;
  return next++;
}

TweenCore* TweenManager::Find(std::uint32_t owner, std::uint32_t slot, std::uint32_t generation) const {
  if (owner != serial_ || slot >= bodies_.size()) return nullptr;
  // The body exists even when its tween is long over; the generation tells whether the slot has
  // been reused since the handle was made.
  TweenCore* body = bodies_[slot].get();
  return body->generation() == generation && !body->killed() ? body : nullptr;
}

void TweenManager::Update() {
  // Tweens made by callbacks during the step wait for the next frame.
  const std::size_t count = active_.size();
  // A tween whose target is gone ends even while paused or kept after completing,
  // so nothing it holds outlives the object it served.
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* body = active_[i];
    if (!body->killed() && !body->nested() && !body->Alive()) body->KillQuietly();
  }
  for (bool unscaled : {false, true}) {
    const double seconds = unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    for (std::size_t i = 0; i < count; ++i) {
      // Indexed rather than iterated, because a callback that creates a tween may grow the list.
      TweenCore* body = active_[i];
      if (body->unscaledTime == unscaled && !body->nested()) body->Advance(seconds);
    }
  }
  Sweep();
}

void TweenManager::Sweep() {
  if (!buried_.empty() || unlisted_) {
    // Must come before the resets below: Reset clears the killed mark, and a pooled body would
    // then pass for a live one.
    std::erase_if(active_, [](const TweenCore* body) { return body->killed() || body->nested(); });
    unlisted_ = false;
  }
  for (TweenCore* body : buried_) {
    body->Reset();
    // Kind and slot survive Reset, so the body is filed under its own kind for reuse.
    free_[body->kind()].push_back(body->slot());
  }
  buried_.clear();
}

template <class Filter>
int TweenManager::KillWhere(Filter filter, bool complete) {
  int killed = 0;
  const std::size_t count = active_.size();  // what the kills' callbacks start is left alone
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* body = active_[i];
    if (body->killed() || body->nested() || !filter(*body)) continue;
    body->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  // A destroyed target also compares equal to null, so a null argument could match tweens it has
  // nothing to do with.
  if (!target) return 0;
  return KillWhere([target](const TweenCore& body) { return body.Animates(target); }, complete);
}

int TweenManager::KillId(int id, bool complete) {
  // Ids default to 0, so without hasId a search for 0 would match every tween without one.
  return KillWhere([id](const TweenCore& body) { return body.hasId && body.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
  return target && std::any_of(active_.begin(), active_.end(), [target](const TweenCore* body) {
           // Paused tweens and completed ones kept for Restart do not count; one still in its
           // delay does.
           return !body->killed() && !body->nested() && body->playing() && !body->complete() && body->Animates(target);
         });
}

// Counts paused and kept tweens too, and a sequence as one whatever it holds.
int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [](const TweenCore* body) { return !body->killed() && !body->nested(); }));
}

}  // namespace engine

#pragma once
// Every tween of one engine: a pool of bodies by kind, the tweens that run at
// the top level in creation order, and the late system that advances them
// once a frame (frame step 7): the scaled ones by Time::deltaTime, then the
// unscaled ones by Time::unscaledDeltaTime. Before that it ends, without
// callbacks, every tween whose target is gone, paused or finished ones too
// (a sequence: once anything inside it is gone). A tween made during that step
// first moves in the next frame. A steady frame allocates nothing; killed
// bodies go back to the pool at the end of the step.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Engine;

class TweenManager {
 public:
  // After the other late systems (animators, navigation, particles).
  static constexpr int kSystemPriority = 1000;

  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, made on first use.
  static TweenManager& Current();

  // A fresh body of kind `Body`, running at the top level.
  template <class Body>
  Body& Create();
  // The live body a handle names, or null when it was killed or its engine is gone.
  TweenCore* Find(std::uint32_t owner, std::uint32_t slot, std::uint32_t generation) const;
  std::uint32_t serial() const { return serial_; }

  // One frame: the scaled tweens, then the unscaled ones.
  void Update();

  // Kill (or complete, then kill) every top-level tween that animates `target`, or has `id`,
  // or all of them; a sequence counts when a tween inside it animates the target.
  // Returns how many were killed.
  int KillTarget(const Object* target, bool complete);
  int KillId(int id, bool complete);
  int KillAll(bool complete);
  // True when a top-level tween that animates `target` is playing.
  bool IsTweening(const Object* target) const;
  // Top-level tweens still alive.
  int activeCount() const;
  // Bodies made so far, live or pooled.
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

  // ---- used by tween bodies
  // A killed body; it goes back to the pool at the end of the next update.
  void Bury(TweenCore& body) { buried_.push_back(&body); }
  // A body that has moved into a sequence leaves the top level.
  void Unlist() { unlisted_ = true; }

 private:
  template <class Filter>
  int KillWhere(Filter filter, bool complete);
  void Sweep();
  static int NextKind();
  template <class Body>
  static int KindOf() {
    static const int kind = NextKind();
    return kind;
  }

  Engine& engine_;
  int systemId_;
  std::uint32_t serial_;
  std::vector<std::unique_ptr<TweenCore>> bodies_;  // by slot
  std::vector<std::vector<std::uint32_t>> free_;    // free slots by kind
  std::vector<TweenCore*> active_;                  // top level, creation order
  std::vector<TweenCore*> buried_;
  bool unlisted_ = false;
};

template <class Body>
Body& TweenManager::Create() {
  const int kind = KindOf<Body>();
  if (kind >= static_cast<int>(free_.size())) free_.resize(kind + 1);
  Body* body;
  if (!free_[kind].empty()) {
    body = static_cast<Body*>(bodies_[free_[kind].back()].get());
    free_[kind].pop_back();
  } else {
    auto made = std::make_unique<Body>();
    body = made.get();
    body->manager_ = this;
    body->slot_ = static_cast<std::uint32_t>(bodies_.size());
    body->kind_ = kind;
    bodies_.push_back(std::move(made));
  }
  active_.push_back(body);
  return *body;
}

}  // namespace engine

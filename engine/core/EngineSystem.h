#pragma once
// Per-engine state of a per-frame system (animators, particles, audio): an
// engine extension that also registers itself as a system; it lives exactly
// as long as that engine, so a test's fresh engine starts with fresh state. A state type provides:
//
//   static constexpr SystemPhase kPhase = SystemPhase::Late;
//   static constexpr int kPriority = 100;
//   static constexpr const char* kName = "animators";
//   void Run();
// and, for systems with members, `MemberList<Member> members`.

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class EngineSystem {
 public:
  // The current engine's state, made and registered on first use.
  static T& Get() { return Engine::Current().Extension<Slot>().state; }
  // Null when the current engine has not made one (or no engine exists).
  static T* Find() {
    if (!Engine::Exists()) return nullptr;
    Slot* slot = Engine::Current().FindExtension<Slot>();
    return slot ? &slot->state : nullptr;
  }

 private:
  struct Slot {
    explicit Slot(Engine& engine) {
      engine.AddSystem(T::kPhase, T::kPriority, T::kName, [this] { state.Run(); });
    }
    T state;
  };
};

// The members of one system in the order they joined. Removing during
// ForEach leaves a hole that is closed after the walk; members added during
// a walk are visited from the next one on.
template <class T>
class MemberList {
 public:
  void Add(T* member) { members_.push_back(member); }
  void Remove(T* member) {
    auto it = std::find(members_.begin(), members_.end(), member);
    if (it == members_.end()) return;
    if (walking_) {
      *it = nullptr;
      holes_ = true;
    } else {
      members_.erase(it);
    }
  }
  template <class F>
  void ForEach(F&& f) {
    struct Walk {
      MemberList& list;
      explicit Walk(MemberList& l) : list(l) { list.walking_ = true; }
      ~Walk() {
        list.walking_ = false;
        if (list.holes_) std::erase(list.members_, nullptr);
        list.holes_ = false;
      }
    } walk(*this);
    for (std::size_t i = 0, n = members_.size(); i < n; ++i) {
      if (members_[i]) f(members_[i]);
    }
  }
  std::size_t size() const { return members_.size(); }

 private:
  std::vector<T*> members_;
  bool walking_ = false;
  bool holes_ = false;
};

// A member's place in its system's list: joined while it takes part, left
// when it stops and at the latest when it dies.
template <class Member>
class SystemMembership {
 public:
  SystemMembership() = default;
  SystemMembership(const SystemMembership&) = delete;
  SystemMembership& operator=(const SystemMembership&) = delete;
  ~SystemMembership() { Leave(); }

  template <class System>
  void Join(Member* member) {
    if (member_) return;
    EngineSystem<System>::Get().members.Add(member);
    member_ = member;
    leave_ = [](Member* m) {
      if (System* system = EngineSystem<System>::Find()) system->members.Remove(m);
    };
  }
  void Leave() {
    if (!member_) return;
    leave_(member_);
    member_ = nullptr;
  }

 private:
  Member* member_ = nullptr;
  void (*leave_)(Member*) = nullptr;
};

}  // namespace engine

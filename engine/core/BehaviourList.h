#pragma once
// The engine's behaviours in registration order, with a bit per slot for
// "can run" (enabled and active in the hierarchy) and one for "not started",
// kept up to date as behaviours are enabled, disabled, activated or moved.
// A pass of the frame loop walks the set bits only, so a scene full of pooled
// or hidden objects costs a few words per 64 behaviours, not a visit to each.
//
// Slots are stable until Compact: a removed behaviour leaves a hole. A pass
// re-reads the bits after every call, so a behaviour that joins ahead of the
// cursor is visited in the same pass and one that leaves is not visited after.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
 public:
  enum class Pass {
    Unstarted,  // can run, Start not yet called
    Started,    // can run, Start called
    Runnable,   // can run
  };

  void Add(Behaviour* b);
  void Remove(Behaviour* b);
  // Reads the behaviour's enabled and hierarchy flags into its bit.
  void Refresh(Behaviour* b);
  void MarkStarted(Behaviour* b);

  // Calls `visit` for each behaviour of slot below `limit` in the pass's set, in slot order.
  template <class F>
  void ForEach(Pass pass, std::size_t limit, F&& visit);

  // Closes the holes when they are many; never during a pass. Keeps the order.
  void Compact();

  std::size_t slotCount() const { return slots_.size(); }
  std::size_t count() const { return slots_.size() - holes_; }

 private:
  static constexpr std::size_t kBits = 64;
  void SetBit(std::vector<std::uint64_t>& bits, std::size_t slot, bool on);
  bool Bit(const std::vector<std::uint64_t>& bits, std::size_t slot) const {
    return (bits[slot / kBits] >> (slot % kBits)) & 1u;
  }
  std::uint64_t Word(Pass pass, std::size_t word) const;

  std::vector<Behaviour*> slots_;         // null where a behaviour was removed
  std::vector<std::uint64_t> runnable_;   // bit per slot
  std::vector<std::uint64_t> unstarted_;  // bit per slot
  std::size_t holes_ = 0;
};

inline std::uint64_t BehaviourList::Word(Pass pass, std::size_t word) const {
  switch (pass) {
    case Pass::Unstarted:
      return runnable_[word] & unstarted_[word];
    case Pass::Started:
      return runnable_[word] & ~unstarted_[word];
    case Pass::Runnable:
      break;
  }
  return runnable_[word];
}

template <class F>
void BehaviourList::ForEach(Pass pass, std::size_t limit, F&& visit) {
  for (std::size_t word = 0; word * kBits < limit; ++word) {
    const std::size_t inWord = limit - word * kBits;
    std::uint64_t ahead = inWord >= kBits ? ~std::uint64_t{0} : (std::uint64_t{1} << inWord) - 1;
    while (const std::uint64_t bits = Word(pass, word) & ahead) {
      const int bit = std::countr_zero(bits);
      ahead &= ~((std::uint64_t{2} << bit) - 1);  // this bit and those below are passed
      visit(slots_[word * kBits + static_cast<std::size_t>(bit)]);
    }
  }
}

}  // namespace engine

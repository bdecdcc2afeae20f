#include "engine/core/BehaviourList.h"

#include <cassert>

#include "engine/core/Component.h"

namespace engine {

void BehaviourList::SetBit(std::vector<std::uint64_t>& bits, std::size_t slot, bool on) {
  const std::uint64_t mask = std::uint64_t{1} << (slot % kBits);
  if (on) {
    bits[slot / kBits] |= mask;
  } else {
    bits[slot / kBits] &= ~mask;
  }
}

void BehaviourList::Add(Behaviour* b) {
  assert(b->updateSlot_ < 0);
  const std::size_t slot = slots_.size();
  b->updateSlot_ = static_cast<int>(slot);
  slots_.push_back(b);
  if (slot % kBits == 0) {
    runnable_.push_back(0);
    unstarted_.push_back(0);
  }
  SetBit(runnable_, slot, b->isActiveAndEnabled());
  SetBit(unstarted_, slot, !b->started_);
}

void BehaviourList::Remove(Behaviour* b) {
  if (b->updateSlot_ < 0) return;
  const auto slot = static_cast<std::size_t>(b->updateSlot_);
  slots_[slot] = nullptr;
  SetBit(runnable_, slot, false);
  SetBit(unstarted_, slot, false);
  b->updateSlot_ = -1;
  ++holes_;
}

void BehaviourList::Refresh(Behaviour* b) {
  if (b->updateSlot_ >= 0) SetBit(runnable_, static_cast<std::size_t>(b->updateSlot_), b->isActiveAndEnabled());
}

void BehaviourList::MarkStarted(Behaviour* b) {
  b->started_ = true;
  if (b->updateSlot_ >= 0) SetBit(unstarted_, static_cast<std::size_t>(b->updateSlot_), false);
}

void BehaviourList::Compact() {
  // Every survivor's slot is rewritten, so wait until a quarter are holes.
  if (holes_ == 0 || holes_ * 4 < slots_.size()) return;
  std::size_t out = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Behaviour* b = slots_[slot];
    if (!b) continue;
    const bool runnable = Bit(runnable_, slot);
    const bool unstarted = Bit(unstarted_, slot);
    slots_[out] = b;
    b->updateSlot_ = static_cast<int>(out);
    SetBit(runnable_, out, runnable);
    SetBit(unstarted_, out, unstarted);
    ++out;
  }
  slots_.resize(out);
  const std::size_t words = (out + kBits - 1) / kBits;
  runnable_.resize(words);
  unstarted_.resize(words);
  // The bits past the end of the last word are clear for the next Add.
  if (out % kBits != 0) {
    const std::uint64_t kept = (std::uint64_t{1} << (out % kBits)) - 1;
    runnable_.back() &= kept;
    unstarted_.back() &= kept;
  }
  holes_ = 0;
}

}  // namespace engine

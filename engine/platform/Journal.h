#pragma once
// The simulated native layer's journals (the calls the game made, the
// vibrations it asked for) keep only their most recent entries: once one
// holds `limit`, its older half goes. A long run's journal stays small, and a
// test still reads every entry it caused.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
void AppendToJournal(std::vector<T>& journal, T entry, std::size_t limit) {
  if (journal.size() >= limit) journal.erase(journal.begin(), journal.begin() + static_cast<std::ptrdiff_t>(limit / 2));
  journal.push_back(std::move(entry));
}

}  // namespace engine

#pragma once
// A string-keyed table that iterates in insertion order, for the tables whose
// order decides the order of updates and teardown.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  // False, and nothing changes, when the key is present.
  bool TryAdd(const std::string& key, V value) {
    if (!index_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Adds at the end, or replaces the value of a present key where it stands.
  void Set(const std::string& key, V value) {
    auto [found, added] = index_.try_emplace(key, entries_.size());
    if (added) {
      entries_.emplace_back(key, std::move(value));
    } else {
      entries_[found->second].second = std::move(value);
    }
  }
  const V* Find(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool Contains(const std::string& key) const { return index_.contains(key); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

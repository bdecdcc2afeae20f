#pragma once
// A set of loaders that keeps the order they were added in, so the loaders
// of one batch start, and answer, in the order they were requested.

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Game::ABSystem {

class AssetBundleLoader;

class LoaderSet {
 public:
  using Loader = std::shared_ptr<AssetBundleLoader>;

  // False when it is already in.
  bool Add(Loader loader) {
    if (!members_.insert(loader.get()).second) return false;
    order_.push_back(std::move(loader));
    return true;
  }
  void Remove(const AssetBundleLoader* loader) {
    if (members_.erase(loader) == 0) return;
    order_.erase(std::find_if(order_.begin(), order_.end(), [&](const Loader& l) { return l.get() == loader; }));
  }
  bool Contains(const AssetBundleLoader* loader) const { return members_.contains(loader); }
  bool empty() const { return order_.empty(); }
  std::size_t size() const { return order_.size(); }
  std::vector<Loader>::const_iterator begin() const { return order_.begin(); }
  std::vector<Loader>::const_iterator end() const { return order_.end(); }
  void clear() {
    order_.clear();
    members_.clear();
  }

 private:
  std::vector<Loader> order_;
  std::unordered_set<const AssetBundleLoader*> members_;
};

}  // namespace Game::ABSystem

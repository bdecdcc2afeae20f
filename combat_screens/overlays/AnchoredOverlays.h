#pragma once
// The elements of one overlay kind lent out by anchor: each scene object (its
// transform) has at most one element of the kind, reused while it is lent.

#include <map>
#include <utility>
#include <vector>

#include "combat_screens/overlays/OverlayPool.h"

template <class T>
class AnchoredOverlays {
 public:
  using Stop = typename OverlayPool<T>::Stop;

  // The element lent for `anchor`, else the oldest idle one recorded under it; null without a template.
  T* Lend(engine::Transform* anchor) {
    if (T* lent = Find(anchor)) return lent;
    T* element = pool.Take();
    if (element) _lent[anchor->GetInstanceID()] = {anchor, element};
    return element;
  }

  // The element lent for `anchor`, or null.
  T* Find(const engine::Transform* anchor) const {
    if (!anchor) return nullptr;
    auto it = _lent.find(anchor->GetInstanceID());
    return it == _lent.end() ? nullptr : it->second.element.get();
  }

  // Forgets the anchor's element and gives it back to the pool after `stop`; nothing without one.
  void TakeBack(const engine::Transform* anchor, const Stop& stop = nullptr) {
    if (anchor) TakeBackById(anchor->GetInstanceID(), stop);
  }

  bool Empty() const { return _lent.empty(); }
  int LentCount() const { return static_cast<int>(_lent.size()); }

  // Visits every lent element with its anchor. An element whose anchor is gone
  // is given back instead: nothing would ever move or hide it again.
  template <class Visit>
  void ForEachLent(Visit visit, const Stop& stop = nullptr) {
    std::vector<int> orphanIds;
    for (auto& [id, lent] : _lent) {
      engine::Transform* anchor = lent.anchor.get();
      T* element = lent.element.get();
      if (!anchor) {
        orphanIds.push_back(id);
      } else if (element) {
        visit(*anchor, *element);
      }
    }
    for (int id : orphanIds) TakeBackById(id, stop);
  }

  // Stops and destroys the lent elements, then the idle ones, then the template.
  void DestroyAll(const Stop& stop = nullptr) {
    for (auto& entry : _lent) OverlayPool<T>::DestroyElement(entry.second.element.get(), stop);
    _lent.clear();
    pool.DestroyIdle(stop);
    pool.DestroyTemplate();
  }

  OverlayPool<T> pool;

 private:
  struct Lent {
    engine::Ref<engine::Transform> anchor;
    engine::Ref<T> element;
  };
  void TakeBackById(int id, const Stop& stop) {
    auto it = _lent.find(id);
    if (it == _lent.end()) return;
    T* element = it->second.element.get();
    _lent.erase(it);
    if (!element) return;
    if (stop) stop(*element);
    pool.Give(*element);
  }

  std::map<int, Lent> _lent;  // by the anchor's instance id, so a destroyed anchor's address is never reused
};

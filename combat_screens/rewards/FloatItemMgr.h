#pragma once
// Spawns the reward items and starts their flights. The pools live in
// BehviourObjectPoolMgr, one per kind, every item under scene layer 120 (a
// plain object at the world origin, so local and world points agree).

#include <memory>

#include "combat_screens/rewards/FloatItem.h"
#include "combat_screens/rewards/FloatItemArg.h"
#include "core/framework/BehviourObjectPoolMgr.h"
#include "core/framework/Singleton.h"
#include "engine/core/Random.h"

class FloatItemMgr : public Singleton<FloatItemMgr> {
 public:
  // Registers the five pools; once at start-up.
  void Init();

  // `count` items of T, each on its reward flight; `showSound` has no effect.
  template <class T>
  void FloatRangeAngle(int count, const FloatItemArg& arg, bool showSound) {
    Float<T>(count, arg, 1, [](T& item, float angle, const FloatItem::Arg& shared) { item.Moving(angle, shared); });
    (void)showSound;
  }
  // `count` items of T at `scale`, each on its collect flight.
  template <class T>
  void FloatCollectRangeAngle(int count, const FloatItemArg& arg, bool showSound, float scale) {
    Float<T>(count, arg, scale,
             [scale](T& item, float angle, const FloatItem::Arg& shared) { item.Moving(angle, shared, scale); });
    (void)showSound;
  }

  template <class T>
  engine::Ref<T> Spawn() {
    return BehviourObjectPoolMgr::Instance().Get<T>();
  }
  template <class T>
  bool Recycle(T* item) {
    return BehviourObjectPoolMgr::Instance().Push<T>(engine::Ref<T>(item));
  }

 private:
  friend class Singleton<FloatItemMgr>;
  FloatItemMgr() = default;

  // Spreads the items from a random start angle in whole-degree steps of 360 / count.
  template <class T, class Fly>
  void Float(int count, const FloatItemArg& arg, float scale, Fly fly) {
    if (count < 1) return;
    auto shared = std::make_shared<const FloatItemArg>(arg);
    int start = engine::Random::Range(0, 360);
    int step = 360 / count;
    for (int i = 0; i < count; ++i) {
      engine::Ref<T> item = Spawn<T>();
      if (item == nullptr) return;  // the pool has logged why
      item->transform()->SetLocalScale(engine::Vector3::one * scale);
      item->gameObject()->SetActive(true);
      fly(*item, static_cast<float>(step * i + start), shared);
    }
  }
};

template <class Kind>
void FloatItemOf<Kind>::OnRecycle() {
  FloatItemMgr::Instance().Recycle<Kind>(static_cast<Kind*>(this));
}

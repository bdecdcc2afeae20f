#pragma once
// The idle elements of one overlay kind: copies of a template under a parent,
// lent oldest first and parked far off screen when idle (never deactivated,
// so lending one is a queue operation and a move). The pool grows without
// limit: an empty queue makes a new copy.

#include <deque>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

template <class T>
class OverlayPool {
 public:
  using Stop = std::function<void(T&)>;

  // Keeps `templ` and queues `count` new copies of it under `parent`, parked at `parkPos`.
  void Fill(T* templ, int count, engine::Transform* parent, const engine::Vector3& parkPos) {
    _template = templ;
    _parent = parent;
    _parkPos = parkPos;
    for (int i = 0; i < count; ++i) {
      if (T* element = Make()) _idle.emplace_back(element);
    }
  }

  bool HasTemplate() const { return _template != nullptr; }
  int IdleCount() const { return static_cast<int>(_idle.size()); }

  // The oldest idle element, or a new copy; null only before a template arrived.
  T* Take() {
    while (!_idle.empty()) {
      T* element = _idle.front().get();
      _idle.pop_front();
      if (element) return element;
    }
    return Make();
  }

  // Parks `element` and queues it for the next lend.
  void Give(T& element) {
    Park(element);
    _idle.emplace_back(&element);
  }

  void Park(T& element) const { element.transform()->SetLocalPosition(_parkPos); }

  // Stops and destroys every idle element and forgets them.
  void DestroyIdle(const Stop& stop) {
    for (const engine::Ref<T>& element : _idle) DestroyElement(element.get(), stop);
    _idle.clear();
  }

  void DestroyTemplate() {
    if (T* templ = _template.get()) engine::Object::Destroy(templ->gameObject());
    _template = nullptr;
  }

  // Stops the element's animations (and what `stop` names) before it goes.
  static void DestroyElement(T* element, const Stop& stop) {
    if (!element) return;
    if (stop) stop(*element);
    engine::Tweens::Kill(element->transform());
    engine::Object::Destroy(element->gameObject());
  }

 private:
  T* Make() {
    T* templ = _template.get();
    if (!templ) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), _parent.get());
    engine::Transform* t = copy->transform();
    t->SetLocalPosition(_parkPos);
    t->SetLocalScale(engine::Vector3::one);
    copy->SetActive(true);
    return copy->GetComponent<T>();
  }

  engine::Ref<T> _template;
  engine::Ref<engine::Transform> _parent;
  engine::Vector3 _parkPos;
  std::deque<engine::Ref<T>> _idle;
};

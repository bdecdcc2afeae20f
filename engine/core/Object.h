#pragma once
// Engine identity and weak handles. Every engine object has an instance id and
// a name; other objects hold it through Ref<T>, which reads as empty once the
// target is destroyed (at the end of the frame in which Destroy was called).

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object dies.
struct Life {
  Object* target;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Marks for destruction at the end of the frame, or `delaySeconds` of game time later.
  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  // Moves a root object into the set that survives scene loads.
  static void DontDestroyOnLoad(Object* obj);
  // Deep copy of a live object or a template's root; the copy keeps the name.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool instantiateInWorldSpace = false);
  static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);

 protected:
  std::string name_;

 private:
  template <class T>
  friend class Ref;
  friend class Engine;

  // Made when the first Ref is taken: most objects never get one.
  const std::shared_ptr<detail::Life>& life() const;

  int instanceId_;
  mutable std::shared_ptr<detail::Life> life_;
};

// Weak handle to an engine object. Compare with nullptr to test for emptiness.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? static_cast<const Object*>(target)->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_) {}

  T* get() const { return life_ && life_->target ? static_cast<T*>(life_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

  // A handle of a more derived type, empty when the target is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
  void Reset() { life_.reset(); }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine

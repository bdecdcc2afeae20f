#pragma once
// One instance of T for the whole run, made on first use. A class whose
// constructor is private befriends Singleton<T>. The instance is never
// destroyed, so managers that call each other stay valid through exit.

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T* const instance = new T();
    return *instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

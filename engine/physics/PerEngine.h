#pragma once
// One instance of T per engine, made on first use. T registers its systems
// through AddSystem; each system holds a token, and when the engine dies with
// its systems the last token drops the instance, so the next engine gets a
// fresh one. T's destructor runs when no engine is current.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class PerEngine {
 public:
  // Needs a current engine.
  static T& Get() {
    if (!instance_) instance_.reset(new T());
    return *instance_;
  }
  // Null until the current engine has used it.
  static T* IfExists() { return instance_.get(); }

 protected:
  static void AddSystem(SystemPhase phase, int priority, std::string name, std::function<void()> run) {
    Engine::Current().AddSystem(phase, priority, std::move(name), [token = Token(), run = std::move(run)] { run(); });
  }

 private:
  struct Dropper {
    ~Dropper() { instance_.reset(); }
  };
  static std::shared_ptr<Dropper> Token() {
    if (auto token = token_.lock()) return token;
    auto token = std::make_shared<Dropper>();
    token_ = token;
    return token;
  }

  static inline std::unique_ptr<T> instance_;
  static inline std::weak_ptr<Dropper> token_;
};

}  // namespace engine

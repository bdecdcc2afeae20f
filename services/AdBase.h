#pragma once
// An ad backend: the network that loads and shows the ads and raises their
// events on the registration record's listeners. The base only writes a debug
// line naming each operation and its arguments, while debug logging is on;
// its IsLoad answers false.

#include <functional>
#include <memory>
#include <string>

#include "services/AdArgs.h"

namespace MerrowGames {

class AdBase {
 public:
  // Answered once: whether the SDK started, and a message.
  using InitCallback = std::function<void(bool result, const std::string& message)>;

  virtual ~AdBase() = default;

  virtual void Init(std::shared_ptr<AdArgs> args, InitCallback callback);
  virtual void LoadBanner(const std::string& id);
  virtual void LoadInterstitial(const std::string& id);
  virtual void LoadVideo(const std::string& id);
  virtual void ShowBanner(const std::string& id, const std::string& scene);
  virtual void RemoveBanner();
  virtual void ShowInterstitial(const std::string& id, const std::string& scene);
  virtual void ShowVideo(const std::string& id, const std::string& scene);
  virtual void ShowNative(const std::string& id, const std::string& scene);
  virtual void RemoveNative();
  virtual void SetDebug(bool flag) { _isDebug = flag; }
  virtual bool IsLoad(const std::string& id);

 protected:
  // The base's line of ShowInterstitial, which the live backend writes in every case.
  static std::string ShowInterstitialLine(const std::string& id, const std::string& scene);
  void DebugLog(const std::string& line) const;

  // A handler for the native side, which may keep it after this backend is gone:
  // it runs `f(backend, args...)` while the backend of type T lives, and does nothing after.
  template <class T, class F>
  auto Bound(F f) const {
    return [weak = std::weak_ptr<AdBase*>(self_), f](auto&&... args) {
      if (std::shared_ptr<AdBase*> self = weak.lock())
        f(static_cast<T&>(**self), std::forward<decltype(args)>(args)...);
    };
  }

  bool _isDebug = false;

 private:
  std::shared_ptr<AdBase*> self_ = std::make_shared<AdBase*>(this);
};

}  // namespace MerrowGames

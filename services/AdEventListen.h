#pragma once
// The events of one kind of ad (banner, interstitial or video) that a backend
// raises; any of them may be unset, and raising an unset one does nothing.

#include <functional>
#include <string>

namespace MerrowGames {

struct AdEventListen {
  std::function<void(const std::string& id)> OnLoad;
  std::function<void(const std::string& id)> OnStart;  // no backend raises it
  std::function<void(const std::string& id)> OnShow;
  std::function<void(const std::string& id)> OnClick;
  std::function<void(const std::string& id, const std::string& type, float cost)> OnReward;
  std::function<void(const std::string& id)> OnClose;
  std::function<void(const std::string& id, bool isReward)> OnCloseVideo;
  std::function<void(const std::string& id, const std::string& msg)> OnError;

  // Raise an event when it is set.
  template <class F, class... A>
  static void Raise(const F& event, A&&... args) {
    if (event) event(std::forward<A>(args)...);
  }
};

}  // namespace MerrowGames

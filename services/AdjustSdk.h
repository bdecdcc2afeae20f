#pragma once
// A wrapper for the Adjust attribution service through the native layer;
// nothing in the game calls it.

#include <map>
#include <string>

#include "core/framework/Singleton.h"

class AdjustSdk : public Singleton<AdjustSdk> {
 public:
  void TrackEvent(const std::string& eventName);
  void TrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic);

 private:
  friend class Singleton<AdjustSdk>;
  AdjustSdk() = default;
};

#pragma once
// The registration record of the ad layer, made once per run: the service
// keys, the unit ids of each kind and the listener of each kind, on which the
// backend raises every event of that kind.

#include <memory>
#include <string>
#include <vector>

#include "services/AdEventListen.h"

namespace MerrowGames {

struct AdArgs {
  std::string Appkey;
  std::string Appsecret;
  std::string Appchannel;
  std::string UMKey;
  std::vector<std::string> BannerIDs;
  std::vector<std::string> InterstitialIDs;
  std::vector<std::string> VideoIDs;
  // Shared with the ad action that binds them; empty listeners until a kind is registered.
  std::shared_ptr<AdEventListen> BannerEvent = std::make_shared<AdEventListen>();
  std::shared_ptr<AdEventListen> InterstitialEvent = std::make_shared<AdEventListen>();
  std::shared_ptr<AdEventListen> VideoEvent = std::make_shared<AdEventListen>();
};

}  // namespace MerrowGames

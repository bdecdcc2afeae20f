#pragma once
// The rewarded-video unit: a close reports the reward to the caller and, as
// "Video_Close", whether the video was on screen (opened, or rewarded), on a
// later frame, and asks for the next video; an error asks again after the
// reload time. A video the player saw counts toward the run's cap and restarts
// the interstitial clock even when closed early; one that never opened does not.

#include <set>
#include <string>

#include "services/AdAction.h"

namespace MerrowGames {

class AdVideoAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override;
  void OnShow(const std::string& id) override;
  void OnCloseVideo(const std::string& id, bool isReward) override;
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdVideoAction();

 private:
  friend class AdAction;

  std::set<std::string> _opened;  // units whose video is on screen
};

}  // namespace MerrowGames

#pragma once
// The rewarded-video unit: a close reports the reward to the caller and as
// "Video_Close", on a later frame, and asks for the next video; an error asks
// again after the reload time.

#include "services/AdAction.h"

namespace MerrowGames {

class AdVideoAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override;
  void OnCloseVideo(const std::string& id, bool isReward) override;
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdVideoAction();

 private:
  friend class AdAction;
};

}  // namespace MerrowGames

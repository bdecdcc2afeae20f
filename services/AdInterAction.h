#pragma once
// The interstitial unit: a close answers the caller with true on a later frame
// and asks for the next interstitial; an error asks again after the reload time.

#include "services/AdAction.h"

namespace MerrowGames {

class AdInterAction : public AdAction {
 public:
  void OnClose(const std::string& id) override;
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdInterAction();

 private:
  friend class AdAction;
};

}  // namespace MerrowGames

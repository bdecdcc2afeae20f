#pragma once
// The banner unit and the extra "merc" unit: only an error does something,
// asking the banner again after the reload time.

#include "services/AdAction.h"

namespace MerrowGames {

class AdBannerAction : public AdAction {
 public:
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdBannerAction();

 private:
  friend class AdAction;
};

class AdMercAction : public AdBannerAction {
 protected:
  AdMercAction() = default;

 private:
  friend class AdAction;
};

}  // namespace MerrowGames

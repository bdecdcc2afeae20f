#pragma once
// The free-diamond screen: diamonds for a video, more for each video of the
// day. The offer, the amounts and the texts come with the free-diamond and ad
// modules.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class GetDiamondsView;

class GetDiamondsViewMediator : public ScreenMediator<GetDiamondsView> {
 public:
  static constexpr const char* NAME = "GetDiamondsViewMediator";

  explicit GetDiamondsViewMediator(GetDiamondsView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
};

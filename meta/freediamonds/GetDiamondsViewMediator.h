#pragma once
// The free-diamond screen: diamonds for a video, more for each video of the
// day, the sixth doubled, then no more until the next day. A watched video
// pays what the offer showed and closes the screen.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class GetDiamondsView;

class GetDiamondsViewMediator : public ScreenMediator<GetDiamondsView> {
 public:
  static constexpr const char* NAME = "GetDiamondsViewMediator";
  static constexpr const char* kVideoScene = "reward_adddiamond";

  explicit GetDiamondsViewMediator(GetDiamondsView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init();
  void OnWatched();
  void Close();
};

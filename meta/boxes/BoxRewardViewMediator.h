#pragma once
// The supply-box screen: the offer of a box after a battle (mode 0), opened
// at once by a video or given up to the shelf; or the shelved box (mode 1),
// counting down, opened early by a video or for free once its time is up.
// Every opening goes on to the reward screen, which draws and pays. An offer
// that is gone, an empty shelf or a box not yet due opens nothing (logged),
// and the screen closes.

#include <memory>
#include <string>
#include <vector>

#include "core/framework/Timer.h"
#include "core/ui/ScreenMediator.h"

class BoxRewardView;

class BoxRewardViewMediator : public ScreenMediator<BoxRewardView> {
 public:
  static constexpr const char* NAME = "BoxRewardViewMediator";
  static constexpr const char* kVideoScene = "reward_onlinebox";
  static constexpr int kOffer = 0;
  static constexpr int kShelved = 1;

  explicit BoxRewardViewMediator(BoxRewardView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init(int mode);
  void ShowShelvedBox();
  void ShowTime();
  void ShowFree();
  void OpenOfferByVideo();
  void GiveUp();
  // The shelved box goes to the reward screen (after its video, or for free once due).
  void OpenShelvedBox();
  void Close();
  // Logs why nothing can be opened and closes.
  void Refuse(const std::string& why);

  int _mode = kOffer;
  std::shared_ptr<Timer> timer;  // the shelved box's countdown on screen
};

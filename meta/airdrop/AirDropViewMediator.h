#pragma once
// The air-drop screen: the drop's gold, free or, when the drop offers the
// video, three to five times as much for watching it; the small free button
// of the video offer comes up after 3 s. A claim closes the screen (the next
// drop takes the next video chance) before its gold is sent, and a drop pays
// one claim only. The screen has no other way out than a claim.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class AirDropView;

class AirDropViewMediator : public ScreenMediator<AirDropView> {
 public:
  static constexpr const char* NAME = "AirDropViewMediator";
  static constexpr const char* kVideoScene = "reward_airdrop";
  static constexpr int kMinPercent = 3;  // the video's multiplier ...
  static constexpr int kMaxPercent = 6;  // ... up to this, excluded

  explicit AirDropViewMediator(AirDropView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  float curAdsCoin = 0;   // gold of the video claim
  float curFreeCoin = 0;  // gold of the free claim

 private:
  void Init();
  void Close();
  void FreeClaim();
  void VideoClaim();
  void Send(float gold, const char* tag);

  bool _open = false;  // a drop waits for its claim
};

#pragma once
// The debug screen of test builds: it listens to nothing. Its sound switch
// works now; the level, currency and combat overrides come with the input
// fields and the managers they set.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class GMView;

class GMViewMediator : public ScreenMediator<GMView> {
 public:
  static constexpr const char* NAME = "GMViewMediator";

  explicit GMViewMediator(GMView& view) : ScreenMediator(NAME, view) {}

  void OnRegister() override;

 private:
  // The label names the action: "关" (off) while the sound is on.
  void ShowSoundLabel();
};

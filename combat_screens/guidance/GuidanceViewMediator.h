#pragma once
// The tutorial overlay: every "GUIDANCE_VIEW_INIT" starts from all step groups
// hidden. The steps themselves (spotlights, hands, tips, the gun icon's
// flight and the buttons) come with the tutorial manager, the masks and the
// level map.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class GuidanceView;

class GuidanceViewMediator : public ScreenMediator<GuidanceView> {
 public:
  static constexpr const char* NAME = "GuidanceViewMediator";

  explicit GuidanceViewMediator(GuidanceView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;

 private:
  void Init();
};

#pragma once
// The air-drop screen: the drop's gold, free or multiplied for a video. The
// offers, the claims and the texts come with the air-drop, wallet and ad
// modules.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class AirDropView;

class AirDropViewMediator : public ScreenMediator<AirDropView> {
 public:
  static constexpr const char* NAME = "AirDropViewMediator";

  explicit AirDropViewMediator(AirDropView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
};

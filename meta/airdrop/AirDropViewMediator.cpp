#include "meta/airdrop/AirDropViewMediator.h"

#include "meta/airdrop/AirDropView.h"

std::vector<std::string> AirDropViewMediator::ListNotificationInterests() {
  return {RegistEvent("AIRDROP_VIEW_INIT", [](const auto&) {})};
}

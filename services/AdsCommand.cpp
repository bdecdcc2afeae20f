#include "services/AdsCommand.h"

// Does nothing yet: the ad pacing work fills in the reset and the counts.
void AdsCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {}

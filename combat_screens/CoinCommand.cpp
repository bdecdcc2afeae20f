#include "combat_screens/CoinCommand.h"

// Does nothing yet: the flying rewards work fills in the flights and the credits.
void CoinCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {}

#include "core/mvc/GameCommand.h"

// Does nothing yet: the start-up work fills in the game flow.
void GameCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {}

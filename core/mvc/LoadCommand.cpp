#include "core/mvc/LoadCommand.h"

// Does nothing yet: the start-up work fills in the loading chain.
void LoadCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {}

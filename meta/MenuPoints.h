#pragma once
// World points of the main menu's buttons, where the menus' rewards fly from
// or to. Before the main menu is built (never in a running game) they are the
// world origin.

#include "engine/core/Math.h"

// The gold pool's button: the start of the pool's claimed gold.
engine::Vector3 GoldPoolButtonPoint();
// The supply box's button: where a given-up box goes to wait.
engine::Vector3 SupplyButtonPoint();

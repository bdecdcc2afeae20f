#pragma once
// Registers the component types of the combat screens by their class names.

void RegisterCombatScreenComponents();

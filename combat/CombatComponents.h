#pragma once
// Registers the component types of combat (the player and its guns, the
// level scene's markers, the camera rig, shot effects) by their class names.

void RegisterCombatComponents();

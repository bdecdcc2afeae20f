#pragma once
// The project's layer names: the engine's own first five, then the game's
// (shots, cover, enemies, the player and its first-person hand), and which of
// them do not collide. Masks and ray casts name them, so they are set before
// any template loads.

void RegisterGameLayers();

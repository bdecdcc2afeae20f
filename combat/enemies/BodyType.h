#pragma once
// The zone of an enemy's hit collider; the boss's parts answer to Left, right and Down.

enum class BodyType { None = -1, Middle = 0, Left = 1, right = 2, Up = 3, Down = 4 };

#pragma once
// A daily mission's kind; its value is also the mission id and, minus one,
// its position in the mission list.

enum class MissionType { Login = 1, Upgrade = 2, Pass = 3, Kill = 4, Revive = 5, All = 6 };

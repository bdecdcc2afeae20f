#pragma once
// The cover kind of an enemy cover point.

enum class BarrierType { None = 0, NoneShoot = 1, Short = 2, Hight = 3 };

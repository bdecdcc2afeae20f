#pragma once
// The gun slot: the automatic rifle (ShootType 1) or the sniper rifle (ShootType 2).

enum class ChangeGuntype { MainGun = 0, SecondGun = 1 };

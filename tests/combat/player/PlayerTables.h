#pragma once
// Small gun, level and skin tables for the player's tests, cleared again afterwards.

#include "core/data/GameJson.h"

namespace combat::testing {

inline GunConfigStruct Gun(int id, int shootType, int unlock, int magazine) {
  GunConfigStruct gun;
  gun.GunID = id;
  gun.ShootType = shootType;
  gun.Unlock = unlock;
  gun.Magazine = magazine;
  gun.GunPrefabName = "Gun_" + std::to_string(id);
  gun.ShootTime = 0.1;
  return gun;
}

class PlayerTables {
 public:
  // Guns: 1 rifle locked, 2 sniper owned, 3 rifle owned, 4 sniper owned; three levels; one skin.
  PlayerTables() {
    GameJson::GunConfigJson = {Gun(1, 1, 1, 30), Gun(2, 2, 0, 5), Gun(3, 1, 0, 25), Gun(4, 2, 0, 7)};
    for (int lv = 1; lv <= 3; ++lv) {
      PlayerLevelConfigStruct row;
      row.ID = row.Level = lv;
      row.HealthValue = 100 + 10 * lv;
      row.HealthCost = 1000 * lv;
      row.AttackValue = 10 * lv;
      row.AttackCost = 500 * lv;
      GameJson::PlayerLevelConfigJson.push_back(row);
    }
    PlayerConfigStruct skin;
    skin.SkinValue = "Player_Soldier";
    skin.HandSkinValue = "PlayerHand_Soldier";
    skin.HealthValue = 0;
    GameJson::PlayerConfigJson = {skin};
  }
  ~PlayerTables() {
    GameJson::GunConfigJson.clear();
    GameJson::PlayerLevelConfigJson.clear();
    GameJson::PlayerConfigJson.clear();
  }
  PlayerTables(const PlayerTables&) = delete;
  PlayerTables& operator=(const PlayerTables&) = delete;
};

}  // namespace combat::testing

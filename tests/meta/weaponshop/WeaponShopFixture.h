/*
 * Gives the weapon shop tests their starting state: a store, an engine, level tables and a short
 * gun list. SetGuns replaces the gun list, and a test calls it before the shop's Init.
 */
#pragma once
// A fresh store and tables holding a few guns: each given by its id, slot,
// table lock and how it is obtained.

#include <optional>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "core/data/GameJson.h"
#include "meta/levels/LevelManager.h"
#include "support/EngineFixture.h"

class WeaponShopFixture : public ::testing::Test {
 protected:
  // A getType of 1 marks a gun given for progress, with getTimes as the level. The zero defaults
  // describe a gun that has to be bought.
  struct Gun {
    int id;
    int shootType;
    int unlock;
    int costType;
    int costNum;
    int getType = 0;
    int getTimes = 0;
  };

  WeaponShopFixture() { TablesFixture::MakeLevels(20); }
  ~WeaponShopFixture() override {
    GameJson::GunConfigJson.clear();
    GameJson::GunShopConfigJson.clear();
  }

  static void SetGuns(const std::vector<Gun>& guns) {
    GameJson::GunConfigJson.clear();
    GameJson::GunShopConfigJson.clear();
    for (const Gun& gun : guns) {
      GunConfigStruct row;
      row.GunID = gun.id;
      row.ShootType = gun.shootType;
      row.Unlock = gun.unlock;
      row.GunPrefabName = "gun" + std::to_string(gun.id);
      GameJson::GunConfigJson.push_back(row);
      // Both tables get a row under the same id, so a gun listed here can be owned and also
      // priced.
      GameJson::GunShopConfigJson.push_back({gun.id, gun.costType, gun.costNum, gun.getType, gun.getTimes});
    }
    // The player's gun data is built from the rows above, so it must be rebuilt whenever they
    // change.
    PlayerManager::Instance().playerData.InitGunData();
  }
  static void SetLevel(int lv) { LevelManager::Instance().LV = lv; }

  StoreFixture store;
  engine::testing::EngineFixture e;
  TablesFixture tables;
};

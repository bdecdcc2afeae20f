#pragma once
// One gun; the level map reads row `GunID` - 1 by position.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

struct GunConfigStruct {
  int GunID = 0;         // key, equal to the row position + 1
  double Attack = 0;     // damage bonus: a shot does fire power x (Attack + 1)
  double ShootTime = 0;  // seconds between shots
  double BulletSpawnTime = 0;
  double ReloadTime = 0;           // seconds
  double RecoilTime = 0;           // seconds out of cover after a shot
  int ShootType = 0;               // 1 rifle (main slot), 2 sniper rifle (second slot)
  int Magazine = 0;                // bullets per magazine
  std::string GunMainSpriteName;   // icon sprite name
  std::string GunPrefabName;       // gun template name
  std::string GunName;             // display name, also the preview icon's name
  std::string GunAudio;            // shot clip
  std::vector<double> gunInitPos;  // x, y, z under the body's hand
  std::vector<double> gunInitRot;  // Euler degrees x, y, z
  double gunInitScale = 0;
  std::string MuzzleFlashName;  // muzzle flash template name
  std::string BulletName;       // bullet template and pool name
  double BulletSpeed = 0;
  double SniperLens = 0;        // scope field of view
  double SniperLensShow = 0;    // magnification shown to the player
  double StandUpTimeMutil = 0;  // pop-out animation time factor
  double Sensitivity = 0;       // scope sensitivity factor
  double Recoil = 0;            // degrees of scope kick
  int VibrateValue = 0;         // shot vibration, milliseconds
  int Unlock = 0;               // 0 owned from the start
  double CE = 0;
  double HitRate = 0;                // accuracy shown to the player
  std::vector<double> gunShootPos1;  // first-person placement while shooting
  std::vector<double> gunShootRot1;
  double gunShootScale1 = 0;
  std::vector<double> gunShootPos2;
  std::vector<double> gunShootRot2;
  double gunShootScale2 = 0;

  // The one rule for a gun's kind: the automatic rifle of the main slot or the sniper rifle of the second.
  static constexpr int kAutomaticShootType = 1;
  static constexpr int kSniperShootType = 2;
  bool IsAutomatic() const { return ShootType == kAutomaticShootType; }
  bool IsSniper() const { return ShootType == kSniperShootType; }

  void Reflect(engine::Fields& f) {
    f("GunID", GunID);
    f("Attack", Attack);
    f("ShootTime", ShootTime);
    f("BulletSpawnTime", BulletSpawnTime);
    f("ReloadTime", ReloadTime);
    f("RecoilTime", RecoilTime);
    f("ShootType", ShootType);
    f("Magazine", Magazine);
    f("GunMainSpriteName", GunMainSpriteName);
    f("GunPrefabName", GunPrefabName);
    f("GunName", GunName);
    f("GunAudio", GunAudio);
    f("gunInitPos", gunInitPos);
    f("gunInitRot", gunInitRot);
    f("gunInitScale", gunInitScale);
    f("MuzzleFlashName", MuzzleFlashName);
    f("BulletName", BulletName);
    f("BulletSpeed", BulletSpeed);
    f("SniperLens", SniperLens);
    f("SniperLensShow", SniperLensShow);
    f("StandUpTimeMutil", StandUpTimeMutil);
    f("Sensitivity", Sensitivity);
    f("Recoil", Recoil);
    f("VibrateValue", VibrateValue);
    f("Unlock", Unlock);
    f("CE", CE);
    f("HitRate", HitRate);
    f("gunShootPos1", gunShootPos1);
    f("gunShootRot1", gunShootRot1);
    f("gunShootScale1", gunShootScale1);
    f("gunShootPos2", gunShootPos2);
    f("gunShootRot2", gunShootRot2);
    f("gunShootScale2", gunShootScale2);
  }
};

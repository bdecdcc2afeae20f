#pragma once
// Which guns the player owns, each gun's shop terms, the guns given for
// passed levels, and the preview stage on which screens show a gun model.
// Ownership is one lock value per gun, "weaponLock" + id: 0 owned, any other
// value locked; a gun never stored takes its table `Unlock`.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/SpriteResComponent.h"
#include "core/data/records/GunShopConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "meta/weaponshop/MeshRotate.h"

class WeaponShopManager : public Singleton<WeaponShopManager> {
 public:
  static constexpr int kFallbackShopId = 3;
  static constexpr int kGetByLevel = 1;

  // Reads every gun's lock value, indexes the shop rows by gun id and requests
  // the preview stage and the gun icon set.
  void Init();
  bool IsUnlock(int id) const;
  // Owned from now on; stored at the next save.
  void SetWeaponUnlock(int id);
  // The gun's shop terms; a gun the shop table lacks is logged and gets gun 3's.
  const GunShopConfigStruct& GetGunShopConfig(int id) const;
  // Whether the weapon shop is open and some locked gun is affordable.
  bool IsEnoughMoney() const;
  // Gives every level-reward gun whose level is below the unlocked level and that is still locked.
  void PassLevelUnlockWeapon();
  // The weapon shop's Buy button for a gun on show: pays its price in gold or
  // diamonds, unlocks and equips it, redraws the shop's tab and opens the
  // weapon-unlocked screen; when short, opens the free-diamonds screen and
  // changes nothing. A gun the shop table lacks is refused (logged) rather than
  // sold at another gun's price. True when bought.
  bool BuyWeapon(int id, int shootType);
  // Unlocks and equips a gun (slot 1 main, any other second), redraws the weapon shop's tab when it
  // shows and opens the weapon-unlocked screen.
  void GiveWeapon(int id, int shootType);
  // The owned gun ids in table order, each followed by a comma.
  std::string PrintUnlockWeaponList() const;
  std::vector<int> unlockWeaponList() const;
  // Writes every gun's lock value; nothing before Init has run.
  void Save();
  // Hides the model shown and shows the model of `id`, where they exist.
  void ShowObj(int id);
  // The icon of that gun name; empty before the icon set has arrived.
  std::shared_ptr<engine::Texture> GetTexture(const std::string& gunName) const;
  // Both turntables, where they exist: pause (facing forward again), resume, and a drag and its end.
  void PauseRotate();
  void ResumeRotate();
  void OnDrage();
  void ExitDrage();

  const std::string path = "Assets.Project.Prefabs.ShowMeshCamera.ShowMeshCamera.prefab";
  const std::string spritePath = "Assets.Project.Prefabs.Sprites.WeaponSpritesComponent.prefab";
  engine::Ref<engine::Transform> obsParent;     // rifle models
  engine::Ref<engine::Transform> sniperParent;  // sniper models
  std::map<int, engine::Ref<engine::GameObject>> gunDic;
  int curId = 0;
  engine::Ref<MeshRotate> meshRotate;  // turntable of the rifle models
  engine::Ref<MeshRotate> sniperMeshRotate;
  std::vector<std::pair<int, int>> gunIsUnlockDic;  // gun id, lock value, in table order
  engine::Ref<SpriteResComponent> spriteResComponent;
  std::map<int, GunShopConfigStruct> gunShopConfigDic;

 private:
  friend class Singleton<WeaponShopManager>;
  WeaponShopManager() = default;

  void LoadLocks();
  void LoadParentFinish(engine::GameObject* stage);
  int* LockOf(int id);
  const int* LockOf(int id) const;
  template <class Action>
  void EachTurntable(Action action);

  bool _loaded = false;
};

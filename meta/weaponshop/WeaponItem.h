#pragma once
// One gun's cell in the weapon shop's grid: icon, name, ownership mark and the
// highlight of the gun on show. Picking it shows the gun.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class ShopNode;

class WeaponItem : public engine::Behaviour {
 public:
  engine::Ref<ShopNode> shopNode;  // the grid that made the cell
  int weaponType = 0;              // ShootType of the gun
  int weaponId = 0;
  engine::Ref<engine::GameObject> obj_select;  // highlight
  engine::Ref<engine::GameObject> obj_unlock;  // ownership marks
  engine::Ref<engine::GameObject> obj_lock;
  engine::Ref<engine::Text> txt_Name;
  engine::Ref<engine::Button> btn_select;
  engine::Ref<engine::RawImage> rawImg_icon;
  int parentId = 0;  // index of its page in its tab

  // Stores the gun, writes its name, binds the pick and takes the icon named after the gun.
  void Init(int id, int type, const std::string& name);
  // The owned or the locked mark.
  void Refrash();
  // Shows the gun on the shop screen and highlights this cell.
  void ClickSelect();

  void Reflect(engine::Fields& f) override {
    f("obj_select", obj_select);
    f("obj_unlock", obj_unlock);
    f("obj_lock", obj_lock);
    f("txt_Name", txt_Name);
    f("btn_select", btn_select);
    f("rawImg_icon", rawImg_icon);
  }
};

/*
 * A cell keeps its gun's id and type, and a click sends them out as a notification before asking
 * the owning grid to move the highlight. Ownership is not stored here but read from
 * WeaponShopManager at each Refrash.
 */
#include "meta/weaponshop/WeaponItem.h"

#include "core/mvc/ApplicationFacade.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/ShopNode.h"
#include "meta/weaponshop/WeaponShopManager.h"

void WeaponItem::Init(int id, int type, const std::string& name) {
  weaponId = id;
  weaponType = type;
  txt_Name->SetText(name);
  // Each call adds a listener, so Init belongs to a cell's creation and runs once.
  btn_select->onClick.AddListener([this] { ClickSelect(); });
  // The icon is taken only here, so the icon set must have arrived before the cells are built.
  rawImg_icon->SetTexture(WeaponShopManager::Instance().GetTexture(name));
}

void WeaponItem::Refrash() {
  bool owned = WeaponShopManager::Instance().IsUnlock(weaponId);
  Show(obj_unlock, owned);
  Show(obj_lock, !owned);
}

void WeaponItem::ClickSelect() {
  ApplicationFacade::Instance().SendNotification("WEAPONSHOP_VIEW_SELECT",
                                                 std::vector<engine::Value>{weaponId, weaponType, engine::Value()});
  if (shopNode) shopNode->SelectWeaponImg(weaponId, weaponType);
}

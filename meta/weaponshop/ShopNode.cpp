/*
 * Init walks the gun table twice: first to create a page and its dot for every six guns of a tab,
 * then to fill those pages with cells. Both walks sort guns by the same ShootType test and in the
 * same order, which is what makes each cell's page index valid. Refrash then redraws the marks,
 * highlights the equipped gun, turns the pager to it and has WeaponShopManager swap the preview
 * model.
 */
#include "meta/weaponshop/ShopNode.h"

#include "combat/player/PlayerManager.h"
#include "core/data/GameJson.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopManager.h"

namespace {

const PlayerData& Player() { return PlayerManager::Instance().playerData; }

}  // namespace

void ShopNode::Init() {
  tommyList.clear();
  sniperList.clear();
  CreateParent();
}

void ShopNode::CreateParent() {
  tommyPage->Init();
  sniperPage->Init();
  int rifles = 0, snipers = 0;
  for (const GunConfigStruct& gun : GameJson::GunConfigJson) {
    bool rifle = gun.ShootType == kRifle;
    int& counted = rifle ? rifles : snipers;
    // A page is opened by the first gun that needs it: counts 0, 6 and 12 each start one, so seven
    // rifles make two pages and a tab without guns gets none.
    if (counted % panleCount == 0) {
      engine::Transform* content = rifle ? tran_tommyContent.get() : tran_sniperContent.get();
      (rifle ? tommyParentList : sniperParentList).push_back(CopyUnder(itemParent.get(), content)->transform());
      CreateToggle(rifle ? tran_toggleParent1.get() : tran_toggleParent2.get());
    }
    ++counted;
  }
  Show(toggle, false);
  Show(itemParent, false);
  tommyPage->Init();
  sniperPage->Init();
  CreateItem();
}

void ShopNode::CreateToggle(engine::Transform* parent) { CopyUnder(toggle.get(), parent); }

void ShopNode::CreateItem() {
  for (const GunConfigStruct& gun : GameJson::GunConfigJson) {
    bool rifle = gun.ShootType == kRifle;
    auto& cells = rifle ? tommyList : sniperList;
    const auto& pages = rifle ? tommyParentList : sniperParentList;
    // The size before the cell is added is its index in the tab: the sixth cell gives 5 / 6 = page
    // 0, the seventh 6 / 6 = page 1.
    int page = static_cast<int>(cells.size()) / panleCount;
    auto* cell = CopyUnder(item->gameObject(), pages[page].get())->GetComponent<WeaponItem>();
    // The cell reports its pick through this link; without it a click would not move the
    // highlight.
    cell->shopNode = this;
    cell->Init(gun.GunID, gun.ShootType, gun.GunName);
    cell->parentId = page;
    cells.push_back(cell);
  }
  Show(item, false);
  Refrash(kRifle);
  tommyPage->pageTo(0);
  sniperPage->pageTo(0);
}

void ShopNode::Refrash(int type) {
  for (auto* cells : {&tommyList, &sniperList})
    for (const engine::Ref<WeaponItem>& cell : *cells) cell->Refrash();
  // The marks are redrawn in both tabs, but highlight and page change only in the tab asked for.
  if (type == kRifle) {
    SelectWeaponImg(Player()._curMainGunId, kRifle);
    TommyPageToWeapon(Player()._curMainGunId);
  } else {
    SelectWeaponImg(Player()._curSecondGunId, type);
    SniperPageToWeapon(Player()._curSecondGunId);
  }
}

void ShopNode::SelectWeaponImg(int id, int type) {
  for (const engine::Ref<WeaponItem>& cell : type == kRifle ? tommyList : sniperList)
    Show(cell->obj_select, cell->weaponId == id);
  // The model is switched even if no cell of the tab carries this id.
  WeaponShopManager::Instance().ShowObj(id);
}

void ShopNode::TommyPageToWeapon(int id) {
  // An id without a cell in this tab leaves the page as it is.
  for (const engine::Ref<WeaponItem>& cell : tommyList)
    if (cell->weaponId == id) tommyPage->pageTo(cell->parentId);
}

void ShopNode::SniperPageToWeapon(int id) {
  for (const engine::Ref<WeaponItem>& cell : sniperList)
    if (cell->weaponId == id) sniperPage->pageTo(cell->parentId);
}

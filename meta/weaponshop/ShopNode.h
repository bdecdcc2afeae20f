#pragma once
// The weapon shop's gun grid: per tab (rifles, sniper rifles) pages of six
// gun cells in table order, with a page dot per page. Built once per run;
// afterwards only the ownership marks, the highlight and the page shown change.

#include <vector>

#include "core/ui/PageView.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "meta/weaponshop/WeaponItem.h"

class ShopNode : public engine::Behaviour {
 public:
  static constexpr int panleCount = 6;  // cells per page
  static constexpr int kRifle = 1;      // ShootType of the rifle tab; any other goes to the sniper tab

  engine::Ref<engine::Transform> tran_tommyContent;  // page containers of the two tabs
  engine::Ref<engine::Transform> tran_sniperContent;
  engine::Ref<engine::GameObject> itemParent;  // page template
  engine::Ref<WeaponItem> item;                // cell template
  engine::Ref<engine::GameObject> toggle;      // page-dot template
  engine::Ref<engine::Transform> tran_toggleParent1;
  engine::Ref<engine::Transform> tran_toggleParent2;
  std::vector<engine::Ref<WeaponItem>> tommyList;  // cells per tab, in gun-table order
  std::vector<engine::Ref<WeaponItem>> sniperList;
  engine::Ref<PageView> tommyPage;  // the pager of each tab
  engine::Ref<PageView> sniperPage;
  std::vector<engine::Ref<engine::Transform>> tommyParentList;  // pages per tab
  std::vector<engine::Ref<engine::Transform>> sniperParentList;

  // Builds the pages, the dots and the cells.
  void Init();
  // Redraws every mark and highlights the equipped gun of the tab (1 rifles, else snipers) on its page.
  void Refrash(int type);
  // Highlights `id` among the cells of its tab and puts its model on the preview stage.
  void SelectWeaponImg(int id, int type);
  void TommyPageToWeapon(int id);
  void SniperPageToWeapon(int id);

  void Reflect(engine::Fields& f) override {
    f("tran_tommyContent", tran_tommyContent);
    f("tran_sniperContent", tran_sniperContent);
    f("itemParent", itemParent);
    f("item", item);
    f("toggle", toggle);
    f("tran_toggleParent1", tran_toggleParent1);
    f("tran_toggleParent2", tran_toggleParent2);
    f("tommyPage", tommyPage);
    f("sniperPage", sniperPage);
  }

 private:
  void CreateParent();
  void CreateToggle(engine::Transform* parent);
  void CreateItem();
};

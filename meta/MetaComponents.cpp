/*
 * Ties component classes to the text names they are registered under, in one plain function that
 * does nothing until it is called. Each class has its own header above, because the registry
 * template is instantiated with the type itself. A new component therefore needs both an include
 * and a Register line here.
 */
#include "meta/MetaComponents.h"

#include "engine/core/Registry.h"
#include "meta/airdrop/AirDropViewComponent.h"
#include "meta/boxes/BoxRewardTypeViewComponent.h"
#include "meta/boxes/BoxRewardViewComponent.h"
#include "meta/debug/GMViewComponent.h"
#include "meta/exchange/ConvertCoinViewComponent.h"
#include "meta/exchange/ConvertStrengthViewComponent.h"
#include "meta/freediamonds/GetDiamondsViewComponent.h"
#include "meta/goldpool/OnlineRevenueViewComponent.h"
#include "meta/levels/ItemNode.h"
#include "meta/levels/LevelStateItem.h"
#include "meta/levels/MainLvNode.h"
#include "meta/levels/MapNodeItem.h"
#include "meta/levels/SelectItem.h"
#include "meta/levels/SelectLevelViewComponent.h"
#include "meta/menu/MainViewComponent.h"
#include "meta/missions/DailyMissionItem.h"
#include "meta/missions/DailyMissionViewComponent.h"
#include "meta/piggybank/PiggyBankViewComponent.h"
#include "meta/rating/GradeComponent.h"
#include "meta/settings/SettingViewComponent.h"
#include "meta/shop/NewShopComponent.h"
#include "meta/shop/NewShopItem.h"
#include "meta/shop/PushShopViewComponent.h"
#include "meta/shop/ShopComponent.h"
#include "meta/signin/SignInComponent.h"
#include "meta/upgrades/AttributeItem.h"
#include "meta/weaponshop/MeshRotate.h"
#include "meta/weaponshop/ShopNode.h"
#include "meta/weaponshop/WeaponItem.h"
#include "meta/weaponshop/WeaponShopViewComponent.h"
#include "meta/weaponshop/WeaponUnlockViewComponent.h"

// The entries follow the byte order of their names, not the folder order of the includes.
void RegisterMetaComponents() {
  using engine::ComponentRegistry;
  // The name is a separate string literal that the compiler does not compare with the type.
  // Renaming a class changes the template argument but leaves the string as it was, so both must
  // be considered together.
  ComponentRegistry::Register<AirDropViewComponent>("AirDropViewComponent");
  ComponentRegistry::Register<AttributeItem>("AttributeItem");
  // Sorts ahead of BoxRewardViewComponent because the two names first differ at "T" and "V".
  ComponentRegistry::Register<BoxRewardTypeViewComponent>("BoxRewardTypeViewComponent");
  ComponentRegistry::Register<BoxRewardViewComponent>("BoxRewardViewComponent");
  ComponentRegistry::Register<ConvertCoinViewComponent>("ConvertCoinViewComponent");
  ComponentRegistry::Register<ConvertStrengthViewComponent>("ConvertStrengthViewComponent");
  ComponentRegistry::Register<DailyMissionItem>("DailyMissionItem");
  ComponentRegistry::Register<DailyMissionViewComponent>("DailyMissionViewComponent");
  // Comes from the debug folder, yet is registered unconditionally like its neighbours. It
  // precedes GetDiamondsViewComponent because capital "M" sorts before small "e".
  ComponentRegistry::Register<GMViewComponent>("GMViewComponent");
  ComponentRegistry::Register<GetDiamondsViewComponent>("GetDiamondsViewComponent");
  ComponentRegistry::Register<GradeComponent>("GradeComponent");
  ComponentRegistry::Register<ItemNode>("ItemNode");
  ComponentRegistry::Register<LevelStateItem>("LevelStateItem");
  ComponentRegistry::Register<MainLvNode>("MainLvNode");
  ComponentRegistry::Register<MainViewComponent>("MainViewComponent");
  ComponentRegistry::Register<MapNodeItem>("MapNodeItem");
  ComponentRegistry::Register<MeshRotate>("MeshRotate");
  // This and ShopComponent are separate classes under separate names; neither registration
  // replaces the other.
  ComponentRegistry::Register<NewShopComponent>("NewShopComponent");
  ComponentRegistry::Register<NewShopItem>("NewShopItem");
  ComponentRegistry::Register<OnlineRevenueViewComponent>("OnlineRevenueViewComponent");
  ComponentRegistry::Register<PiggyBankViewComponent>("PiggyBankViewComponent");
  ComponentRegistry::Register<PushShopViewComponent>("PushShopViewComponent");
  ComponentRegistry::Register<SelectItem>("SelectItem");
  ComponentRegistry::Register<SelectLevelViewComponent>("SelectLevelViewComponent");
  ComponentRegistry::Register<SettingViewComponent>("SettingViewComponent");
  ComponentRegistry::Register<ShopComponent>("ShopComponent");
  // Parts such as nodes and items are registered in the same way as whole view components.
  ComponentRegistry::Register<ShopNode>("ShopNode");
  ComponentRegistry::Register<SignInComponent>("SignInComponent");
  ComponentRegistry::Register<WeaponItem>("WeaponItem");
  ComponentRegistry::Register<WeaponShopViewComponent>("WeaponShopViewComponent");
  ComponentRegistry::Register<WeaponUnlockViewComponent>("WeaponUnlockViewComponent");
}

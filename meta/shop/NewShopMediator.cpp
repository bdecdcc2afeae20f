/*
 * Opens the daily shop and keeps its cards current. The first NEWSHOP_VIEW_INIT sets up the items,
 * and each one refreshes them and starts the countdown; NEWSHOP_VIEW_REFRASH, which an item sends
 * after a take, only refreshes them.
 */
#include "meta/shop/NewShopMediator.h"

#include "core/data/LanguageConfig.h"
#include "engine/core/Debug.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/shop/NewShopView.h"

std::vector<std::string> NewShopMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("NEWSHOP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("NEWSHOP_VIEW_REFRASH", [this](const NotificationPtr&) { Refrash(); }),
  };
}

void NewShopMediator::OnRegister() {
  Mediator::OnRegister();
  NewShopComponent& c = component();
  // Pairs with the Start in Init, so the countdown does not run on behind a closed screen.
  HideOnClick(c.close.get(), nullptr, [this] { _countdown.Stop(); });
  c.txtTitle->SetText(LanguageConfig::NewShop_Title);
  c.txt_extraGold->SetText(LanguageConfig::NewShop_extra);
}

void NewShopMediator::Init() {
  // Setup adds click listeners, so running it on each opening would bind them again.
  if (!_isInit) {
    _isInit = true;
    SetupItems();
  }
  // Must follow SetupItems, because an item asks for its state by the Id that Setup gives it.
  Refrash();
  _countdown.Start(component().txt_tips);
}

void NewShopMediator::SetupItems() {
  NewShopComponent& c = component();
  ShopDiamondManager& shop = ShopDiamondManager::Instance();
  const std::size_t rewards = shop.GetRewardDiamondList().size();
  // A mismatch is logged but does not stop the setup: with six rewards and five diamond items, the
  // loop below still fills those five.
  if (c.diamondItems.size() < rewards || c.GoldItems.size() > shop.GetRewardGoldList().size()) {
    engine::Debug::LogError("NewShopView has " + std::to_string(c.diamondItems.size()) + " diamond and " +
                            std::to_string(c.GoldItems.size()) + " gold items for " + std::to_string(rewards) +
                            " rewards and " + std::to_string(shop.GetRewardGoldList().size()) + " bonuses");
  }
  for (std::size_t i = 0; i < rewards && i < c.diamondItems.size(); ++i) {
    const int index = static_cast<int>(i);
    // The status only lands in goldStatus, which a diamond item does not use; its real state comes
    // from the manager in Refresh.
    c.diamondItems[i]->Setup(index, shop.GetDiamondShopConfig(index).DiamondNum, ShopDiamondManager::RewardTypeNO);
  }
  for (std::size_t i = 0; i < c.GoldItems.size(); ++i) {
    const ShopGoldRewardInfo* info = shop.GetGoldRewardInfo(static_cast<int>(i));
    // An item without a bonus shows 0 and counts as not open.
    c.GoldItems[i]->Setup(static_cast<int>(i), info ? info->GetGold() : 0,
                          info ? info->GetStatus() : ShopDiamondManager::RewardTypeNO);
  }
}

void NewShopMediator::Refrash() {
  NewShopComponent& c = component();
  for (const auto& item : c.diamondItems) item->Refresh();
  for (const auto& item : c.GoldItems) item->Refresh();
}

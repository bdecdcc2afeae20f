/*
 * Shows one shop row as an offer and sells it. The notification names the row; Init looks it up in
 * the pay manager's table, picks the panel and fills in the price. The buy buttons then pay for
 * curShopId, the row that Init last set, so Init has to run before a purchase.
 */
#include "meta/shop/PushShopViewMediator.h"

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "meta/shop/PushShopView.h"
#include "meta/shop/ShopManager.h"
#include "services/AnalyzeManager.h"
#include "services/InAppPayManager.h"

namespace {
InAppPayManager& Pay() { return InAppPayManager::Instance(); }
}  // namespace

std::vector<std::string> PushShopViewMediator::ListNotificationInterests() {
  return {RegistEvent("PUSHSHOP_VIEW_INIT", [this](const Mvc::Interfaces::NotificationPtr& n) {
    // The fallback is read at each notification, so it gives the row ShopManager holds at that
    // moment.
    Init(n->Body().AsInt(ShopManager::Instance().GetShopId()));
  })};
}

void PushShopViewMediator::OnRegister() {
  Mediator::OnRegister();
  PushShopViewComponent& c = component();
  HideOnClick(c.btn_close.get());
  GameExtensions::AddListenerWithSound(
      c.btn_buyGun.get(), [this] { BuyGun(); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_buyNoAds.get(), [this] { BuyNoAds(); }, "ui_button");
  c.txt_title->SetText(LanguageConfig::PushShop_title);
}

void PushShopViewMediator::Init(int shopId) {
  PushShopViewComponent& c = component();
  // The screen is reused between offers, so both panels are cleared first; otherwise the last
  // offer's panel could stay beside the new one.
  Show(c.obj_noAds, false);
  Show(c.obj_gun, false);
  curShopId = shopId;
  auto row = Pay().ShopConfigDicts.find(shopId);
  if (row == Pay().ShopConfigDicts.end()) {
    engine::Debug::LogError("PushShopView: the shop table has no row " + std::to_string(shopId) + "; nothing is offered");
    // With both panels hidden there is nothing to buy, so the screen closes itself.
    view().OnHide(nullptr);
    return;
  }
  const std::string price = "$" + NumberText::RoundTrip(row->second.PriceCount);
  if (shopId == InAppPayManager::NoAds) {
    Show(c.obj_noAds, true);
    c.txt_noAdsCost->SetText(price);
    return;
  }
  Show(c.obj_gun, true);
  // Any row other than no ads is treated as a gun, with ProductParam as its weapon id, so callers
  // should pass only weapon rows here.
  curWeaponId = row->second.ProductParam;
  c.txt_buyGunCost->SetText(price);
  const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetGunDataById(curWeaponId);
  c.txt_gunName->SetText(gun ? gun->GunName : "");
}

void PushShopViewMediator::BuyGun() {
  // The callback uses this mediator and its view, so both must outlive the payment.
  Pay().Pay(curShopId, [this](bool success) {
    if (success) view().OnHide(nullptr);
  });
}

void PushShopViewMediator::BuyNoAds() {
  Pay().Pay(curShopId, [this](bool success) {
    // Reports failed payments as well as successful ones, before the screen hides.
    AnalyzeManager::Instance().ShopBuy(InAppPayManager::NoAds, success);
    if (success) view().OnHide(nullptr);
  });
}

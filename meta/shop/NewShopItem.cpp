/*
 * Drives one reward card. Setup stores the index and binds the buttons by rewardType; Refresh then
 * asks ShopDiamondManager for the state and shows at most one of the free button, the ads button
 * and the claimed text. A take pays through the manager and sends a notification that brings the
 * screen's items back through Refresh.
 */
#include "meta/shop/NewShopItem.h"

#include <algorithm>

#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/diamondshop/ShopDiamondManager.h"

namespace {

ShopDiamondManager& Shop() { return ShopDiamondManager::Instance(); }
// Goes to the whole screen, not just this card, so the other cards read their state again too.
void AskRefresh() { ApplicationFacade::Instance().SendNotification("NEWSHOP_VIEW_REFRASH"); }

}  // namespace

void NewShopItem::Setup(int id, int count, int status) {
  Id = id;
  rewatdCount = count;
  goldStatus = status;
  txt_diamondCount->SetText(std::to_string(count));
  if (rewardType == RewardType::diamond) {
    // Id counts from 0 but the title from 1, so Id 0 is titled as number 1.
    txt_title->SetText(TextFormat::Fill(LanguageConfig::NewShop_times, {std::to_string(Id + 1)}));
    txt_free->SetText(LanguageConfig::NewShop_free);
    txt_ads->SetText(LanguageConfig::NewShop_Claim);
    btn_free->onClick.AddListener([this] { TakeDiamond(btn_free); });
    // The take waits in the video's callback; the click itself pays nothing.
    btn_ads->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { TakeDiamond(btn_ads); }); });
  } else {
    txt_title->SetText(LanguageConfig::NewShop_goldReward);
    txt_free->SetText(LanguageConfig::NewShop_Claim);
    txt_ads->SetText(LanguageConfig::NewShop_Claim);
    btn_ads->onClick.AddListener([this] { TakeGold(); });
    // Stays hidden until RefreshGold finds the bonus open.
    Show(btn_ads, false);
  }
}

void NewShopItem::Refresh() {
  if (rewardType == RewardType::diamond) {
    RefreshDiamond();
  } else {
    RefreshGold();
  }
}

void NewShopItem::RefreshDiamond() {
  const int state = Shop().GetRewardIsClaim(Id);
  const bool open = state == ShopDiamondManager::RewardTypeNormal;
  const bool free = Shop().IsFreeDiamond(Id);
  Show(btn_free, open && free);
  Show(btn_ads, open && !free);
  Show(txt_claimed, state == ShopDiamondManager::RewardTypeHas);
}

void NewShopItem::RefreshGold() {
  const int needed = Shop().GetExtraTimes(Id);
  // Keeps the progress text within its goal: with 3 needed and 5 finished it shows 3 of 3.
  // std::clamp requires that needed is not negative.
  const int taken = std::clamp(Shop().FinighTimes(), 0, needed);
  txt_title->SetText(TextFormat::Fill(LanguageConfig::NewShop_goldReward, {std::to_string(taken), std::to_string(needed)}));
  const ShopGoldRewardInfo* info = Shop().GetGoldRewardInfo(Id);
  // A bonus the manager does not know counts as not yet open.
  goldStatus = info ? info->GetStatus() : ShopDiamondManager::RewardTypeNO;
  // On a gold card Setup gives btn_free no listener, so here it only marks a bonus that cannot be
  // taken yet; btn_ads does the claiming.
  Show(btn_free, goldStatus == ShopDiamondManager::RewardTypeNO);
  Show(btn_ads, goldStatus == ShopDiamondManager::RewardTypeNormal);
  Show(txt_claimed, goldStatus == ShopDiamondManager::RewardTypeHas);
}

void NewShopItem::TakeDiamond(const engine::Ref<engine::Button>& from) {
  Shop().GetRewardDiamond(Id, from->transform()->position());
  AskRefresh();
}

void NewShopItem::TakeGold() {
  Shop().GetRewardGold(Id, btn_ads->transform()->position());
  AskRefresh();
}

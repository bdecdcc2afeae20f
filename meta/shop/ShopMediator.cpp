/*
 * Sends each purchase down one of two routes, a reward video or a payment through InAppPayManager,
 * and fills the shop's texts from the rows in ShopConfigDicts. The two permanent items are tables
 * of member pointers, so Buy and ShowPermanent serve both with the same code. OnRegister attaches
 * the buttons. Their callbacks may finish much later, so they update the manager first and then
 * read the texts back from it; the screen keeps no counts or ownership of its own.
 */
#include "meta/shop/ShopMediator.h"

#include "core/data/CountryConfig.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/shop/ShopView.h"
#include "services/AnalyzeManager.h"
#include "services/InAppPayManager.h"

namespace {

using Ids = InAppPayManager::ShopIdType;
InAppPayManager& Pay() { return InAppPayManager::Instance(); }

// The result points into the manager's own map, or is null for an id without a row; the text
// helpers below turn that null into an empty text.
const ShopConfigStruct* RowOf(int shopId) {
  auto found = Pay().ShopConfigDicts.find(shopId);
  return found == Pay().ShopConfigDicts.end() ? nullptr : &found->second;
}
std::string Price(const ShopConfigStruct* row) { return row ? "$" + NumberText::RoundTrip(row->PriceCount) : ""; }
std::string Amount(const ShopConfigStruct* row) { return row ? std::to_string(row->ProductParam) : ""; }
// For the video pack PriceCount is a number of videos rather than money, so it is written without
// the dollar sign.
std::string Needed(const ShopConfigStruct* row) { return row ? NumberText::RoundTrip(row->PriceCount) : ""; }

void ShowCounts(const engine::Ref<engine::Text>& count, const engine::Ref<engine::Text>& price, int shopId) {
  count->SetText(Amount(RowOf(shopId)));
  price->SetText(Price(RowOf(shopId)));
}

}  // namespace

// Callbacks made in Buy hold a reference to this object until a video or payment ends, so it must
// have static lifetime; a temporary item would leave them dangling.
const ShopMediator::PermanentItem ShopMediator::kNoAds = {
    .shopId = Ids::NoAds,
    .videoScene = "reward_buynoadsshop",
    .effect = 2,
    .owned = &InAppPayManager::IsHaveNoads,
    .count = &InAppPayManager::NoAdsAdCount,
    .needed = &InAppPayManager::NoAdsAdContionCount,
    .grant = &InAppPayManager::SetSuccessBuyNoAds,
    .reportBuy = true,
    .button = &ShopComponent::btn_noAds,
    .price = &ShopComponent::txt_noads_price,
    .videos = &ShopComponent::txt_noads_adconut,
};
// Unlike no ads, a payment for this item sends no ShopBuy event, since reportBuy is false.
const ShopMediator::PermanentItem ShopMediator::kGun = {
    .shopId = Ids::M4A1,
    .videoScene = "reward_buygunshop",
    .effect = 3,
    .owned = &InAppPayManager::IsHaveBuyGun,
    .count = &InAppPayManager::GunAdCount,
    .needed = &InAppPayManager::GunAdContionCount,
    .grant = &InAppPayManager::SetSuccessBuyGun,
    .reportBuy = false,
    .button = &ShopComponent::btn_gun,
    .price = &ShopComponent::txt_gun_price,
    .videos = &ShopComponent::txt_gun_adconut,
};

std::vector<std::string> ShopMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("SHOP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void ShopMediator::OnRegister() {
  Mediator::OnRegister();
  ShopComponent& c = component();
  HideOnClick(c.close.get(), "ui_button", [this] { _isInit = false; });
  c.txtTitle->SetText(LanguageConfig::Main_Shop);
  GameExtensions::AddListenerWithSound(
      c.btn_energy.get(),
      [this] {
        PlayRewardVideo("reward_energy",
                        [this] { Pay().AddEnergyAdCount(component().btn_energy->transform()->position()); });
      },
      "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_noAds.get(), [this] { Buy(kNoAds); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_gun.get(), [this] { Buy(kGun); }, "ui_button");
  BindPaidPack(c.btn_diamond1, Ids::Diamond1);
  BindPaidPack(c.btn_diamond2, Ids::Diamond2);
  BindPaidPack(c.btn_diamond3, Ids::Diamond3);
  // Button and row numbers part here: button 5 pays for AdDiamond2 and button 6 for AdDiamond3,
  // because the video-priced AdDiamond1 sits on button 4, which is bound separately below.
  BindPaidPack(c.btn_diamond5, Ids::AdDiamond2);
  BindPaidPack(c.btn_diamond6, Ids::AdDiamond3);
  GameExtensions::AddListenerWithSound(
      c.btn_diamond4.get(),
      [this] {
        // The manager registers the video before ShowLaterPacks reads Diamond1AdCount again; the
        // other way round the text would lag one video behind. The analytics call runs for each
        // rewarded video, not just for the one that completes the pack.
        PlayRewardVideo("reward_buydiamondonshop", [this] {
          Pay().AddDiamond1AdCount(component().btn_diamond4->transform()->position());
          ShowLaterPacks();
          AnalyzeManager::Instance().ShopDiamond(4);
          PlayEffect(1);
        });
      },
      "ui_button");
}

void ShopMediator::Init() {
  ShopComponent& c = component();
  _isInit = true;
  const bool videos = CountryConfig::Instance().ISOFFSHOP();
  // Each permanent item has a video group and a payment group, and one flag drives both, so
  // exactly one of the two is visible.
  Show(c.GunAdsBuy, videos);
  Show(c.NoAdsAdsBuy, videos);
  Show(c.GunInAppBuy, !videos);
  Show(c.NoAdsInAppBuy, !videos);
  const ShopConfigStruct* energy = RowOf(Ids::Energy);
  c.txt_energy_count->SetText(energy ? "x" + std::to_string(energy->ProductParam) : "");
  c.txt_energy_price->SetText(LanguageConfig::Shop_EnergyBuy);
  ShowPermanent(kNoAds);
  ShowPermanent(kGun);
  ShowCounts(c.txt_diamond1_count, c.txt_diamond1_price, Ids::Diamond1);
  ShowCounts(c.txt_diamond2_count, c.txt_diamond2_price, Ids::Diamond2);
  ShowCounts(c.txt_diamond3_count, c.txt_diamond3_price, Ids::Diamond3);
  // PlayEffect leaves its effect object active, so a new fill switches them all off again.
  for (const auto& effect : c.DiamondEffectParents) effect->gameObject()->SetActive(false);
  ShowLaterPacks();
}

// Writes both the money price and the video counter whichever group is visible, so it need not
// know the shop's mode. With 1 video watched of 3 needed the counter reads "1/3"; once owned, both
// texts say so and the button stops reacting.
void ShopMediator::ShowPermanent(const PermanentItem& item) {
  ShopComponent& c = component();
  const InAppPayManager& pay = Pay();
  const bool owned = (pay.*item.owned)();
  (c.*item.price)->SetText(owned ? LanguageConfig::Shop_HasOwn : Price(RowOf(item.shopId)));
  (c.*item.button)->SetInteractable(!owned);
  (c.*item.videos)
      ->SetText(owned ? LanguageConfig::Shop_HasOwn
                      : std::to_string(pay.*item.count) + "/" + std::to_string(pay.*item.needed));
}

void ShopMediator::ShowLaterPacks() {
  ShopComponent& c = component();
  const ShopConfigStruct* videoPack = RowOf(Ids::AdDiamond1);
  c.txt_diamond4_count->SetText(Amount(videoPack));
  // With 2 videos counted and a PriceCount of 5 this reads "2/5".
  c.txt_diamond4_price->SetText(videoPack ? std::to_string(Pay().Diamond1AdCount) + "/" + Needed(videoPack) : "");
  ShowCounts(c.txt_diamond5_count, c.txt_diamond5_price, Ids::AdDiamond2);
  ShowCounts(c.txt_diamond6_count, c.txt_diamond6_price, Ids::AdDiamond3);
}

void ShopMediator::Buy(const PermanentItem& item) {
  InAppPayManager& pay = Pay();
  if ((pay.*item.owned)()) return;
  if (CountryConfig::Instance().ISOFFSHOP()) {
    PlayRewardVideo(item.videoScene, [this, &item] {
      InAppPayManager& shop = Pay();
      // With 3 needed and 2 counted, this video makes 3: the counter goes back to 0 and the item
      // is granted. With 1 counted it becomes 2 and nothing is granted yet.
      if (++(shop.*item.count) >= shop.*item.needed) {
        shop.*item.count = 0;
        (shop.*item.grant)();
      }
      // Comes after the grant so that the ownership check inside sees its result.
      ShowPermanent(item);
      PlayEffect(item.effect);
    });
    return;
  }
  pay.Pay(item.shopId, [this, &item](bool success) {
    // Reported for failed payments as well as successful ones; the texts are redrawn only on
    // success.
    if (item.reportBuy) AnalyzeManager::Instance().ShopBuy(item.shopId, success);
    if (success) ShowPermanent(item);
  });
}

// The lambda copies the button's Ref, so it does not depend on the caller's reference, and it
// reads the position at the press. No result callback is passed: these packs show only table
// values, which a purchase does not change.
void ShopMediator::BindPaidPack(const engine::Ref<engine::Button>& button, int shopId) {
  GameExtensions::AddListenerWithSound(
      button.get(), [button, shopId] { Pay().Pay(shopId, nullptr, button->transform()->position()); }, "ui_button");
}

void ShopMediator::PlayEffect(int k) {
  PluginExtensions::CancelGracefully(showDelayTimer);
  showDelayTimer = Timer::Register(kEffectDelay, [this, k] {
    const auto& effects = component().DiamondEffectParents;
    // k counts from 1, so effect 1 is entry 0. The range is tested when the timer fires; a k
    // outside it plays nothing, though the effect waiting before it has already been cancelled.
    if (k < 1 || k > static_cast<int>(effects.size())) return;
    engine::ParticleSystem* effect = effects[static_cast<std::size_t>(k - 1)].get();
    effect->gameObject()->SetActive(true);
    effect->Play(true);
  });
}

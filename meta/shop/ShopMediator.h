#pragma once
// The shop screen: energy for videos, no ads and the shop gun (for money, or
// for a counted run of videos where the real-money shop is off), three paid
// diamond packs, a video-priced pack and two more paid packs. Payments go
// through InAppPayManager, which grants what was bought before this screen
// hears of it; the screen then refreshes its prices and counts. A video's
// reward plays one of the diamond effects 0.2 s later (a new one cancels the
// one still waiting). Nothing in the game sends "SHOP_VIEW_INIT".

#include <memory>
#include <string>
#include <vector>

#include "core/framework/Timer.h"
#include "core/ui/ScreenMediator.h"
#include "meta/shop/ShopComponent.h"

class InAppPayManager;
class ShopView;

class ShopMediator : public ScreenMediator<ShopView> {
 public:
  static constexpr const char* NAME = "ShopMediator";
  static constexpr float kEffectDelay = 0.2f;  // seconds of game time

  explicit ShopMediator(ShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  // No ads or the shop gun: a payment, or where the real-money shop is off a counted run of videos.
  struct PermanentItem {
    int shopId;
    const char* videoScene;
    int effect;  // played after each video's reward
    bool (InAppPayManager::*owned)() const;
    int InAppPayManager::*count;   // videos watched toward it
    int InAppPayManager::*needed;  // videos that earn it
    void (InAppPayManager::*grant)();
    bool reportBuy;  // the payment's outcome goes to analytics
    engine::Ref<engine::Button> ShopComponent::*button;
    engine::Ref<engine::Text> ShopComponent::*price;
    engine::Ref<engine::Text> ShopComponent::*videos;  // the count of videos toward it
  };
  static const PermanentItem kNoAds;
  static const PermanentItem kGun;

  void Init();
  // The item's price, button and count of videos, or that it is owned.
  void ShowPermanent(const PermanentItem& item);
  // Row 8's count and videos, rows 9 and 10.
  void ShowLaterPacks();
  // Buys the item, then shows its texts again.
  void Buy(const PermanentItem& item);
  // Pays row `shopId` for the pack of a diamond button, flying from that button.
  void BindPaidPack(const engine::Ref<engine::Button>& button, int shopId);
  void PlayEffect(int k);

  bool _isInit = false;                   // opened and not closed since
  std::shared_ptr<Timer> showDelayTimer;  // the effect waiting to play
};

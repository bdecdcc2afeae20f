#pragma once
// One reward of the daily diamond shop: a diamond reward (free or for one
// video) or a gold bonus, shown with its amount and its state's buttons. A
// take goes through ShopDiamondManager, which pays only an open reward, and
// then asks the screen to refresh ("NEWSHOP_VIEW_REFRASH").

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class NewShopItem : public engine::Behaviour {
 public:
  enum class RewardType { diamond = 0, gold = 1 };
  static constexpr const char* kVideoScene = "reward_buydiamondonnewshop";

  RewardType rewardType = RewardType::diamond;  // set in the template
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Text> txt_diamondCount;
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::Text> txt_free;
  engine::Ref<engine::Button> btn_ads;
  engine::Ref<engine::Text> txt_ads;
  engine::Ref<engine::Text> txt_claimed;

  int Id = 0;           // the reward's index
  int rewatdCount = 0;  // the amount shown
  int goldStatus = 0;

  // Binds the buttons and shows the texts and the amount; once per run.
  void Setup(int id, int count, int status);
  // Shows the buttons of the reward's state.
  void Refresh();

  void Reflect(engine::Fields& f) override {
    f("rewardType", rewardType);
    f("txt_title", txt_title);
    f("txt_diamondCount", txt_diamondCount);
    f("btn_free", btn_free);
    f("txt_free", txt_free);
    f("btn_ads", btn_ads);
    f("txt_ads", txt_ads);
    f("txt_claimed", txt_claimed);
  }

 private:
  void RefreshDiamond();
  void RefreshGold();
  void TakeDiamond(const engine::Ref<engine::Button>& from);
  void TakeGold();
};

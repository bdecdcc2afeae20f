/*
 * Chooses at most one pop-up after a battle, queues it, and opens the front of the queue when the
 * main menu asks. The choice rests on the state of other managers, and opening a pop-up may write
 * back to them so that it is not offered again. Choosing and opening happen at different times,
 * which is why some offers are checked once more just before they open.
 */
#include "meta/popups/PopManager.h"

#include "combat/battle/GuidanceManager.h"
#include "core/framework/Timer.h"
#include "core/ui/UIViewManager.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/rating/GradeManager.h"
#include "meta/rating/GradeView.h"
#include "meta/shop/PushShopView.h"
#include "meta/shop/ShopManager.h"
#include "meta/signin/SignInManager.h"
#include "meta/signin/SignInView.h"

void PopManager::CheckAndAddPopObjBattle() {
  PopType due = ChooseBattlePop();
  if (due != PopType::Null) popList.push_back(due);
}

// Several predicates record their offer when they answer true, so they are
// asked in priority order and the chain stops at the first true answer.
PopType PopManager::ChooseBattlePop() {
  // Read once because both the sign-in and the online bonus wait for the tutorial to end.
  bool tutorialDone = GuidanceManager::Instance().GetIsFinishGuidance();
  if (!SignInManager::Instance().IsSignIn() && tutorialDone) return PopType::Login_CheckIn;
  if (ShopManager::Instance().IsShowNoAdsView()) return PopType::Battle_NoAds;
  if (GradeManager::Instance().IsPopView()) return PopType::Battle_Comment;
  // The tutorial test comes first so that IsPopView is not even asked before the tutorial is done.
  if (tutorialDone && GoldPoolManager::Instance().IsPopView()) return PopType::Battle_OnlineBonus;
  // This question records nothing; the bank is marked only when its screen opens, so an entry
  // dropped from the queue can be chosen again after a later battle.
  if (StorageDiamondManager::Instance().IsFirstTips()) return PopType::Battle_StorageDiamond;
  if (ShopManager::Instance().IsShowShopView()) return PopType::Battle_VipBuy;
  if (OnlineBoxManager::Instance().IsRandomOneBox()) return PopType::Battle_BoxBonus;
  return PopType::Null;
}

PopType PopManager::PopFirstObj() {
  // front and pop_front are undefined on an empty deque, so this check has to come first.
  if (popList.empty()) return PopType::Null;
  PopType first = popList.front();
  popList.pop_front();
  return first;
}

void PopManager::CheckAndDoPopView() {
  Timer::Register(kPopDelay, [this] { DoPopView(); });
}

void PopManager::DoPopView() {
  UIViewManager& views = UIViewManager::Instance();
  PopType first = PopFirstObj();
  // The first entry is taken out before the clear. With Battle_Comment and then Battle_BoxBonus
  // waiting, the rating screen opens and the box offer is dropped.
  popList.clear();
  switch (first) {
    case PopType::Login_CheckIn:
      views.ShowView<SignInView>("SIGN_IN_VIEW_INIT");
      break;
    case PopType::Battle_BoxBonus:
      // Asked again because the box may have stopped being available since it was queued; in that
      // case nothing opens, and no other entry takes its place.
      if (OnlineBoxManager::Instance().CanShowBoxView()) views.ShowView<BoxRewardView>("BOXREWAED_VIEW_INIT", 0);
      break;
    case PopType::Battle_StorageDiamond:
      views.ShowView<PiggyBankView>("PIGGYBANK_VIEW_INIT");
      // From here on IsFirstTips answers false, which ends this pop-up for good once the flag is
      // saved.
      StorageDiamondManager::Instance().SetIsFirstTips();
      break;
    case PopType::Battle_Comment:
      views.ShowView<GradeView>("GRADE_VIEW_INIT");
      break;
    case PopType::Battle_NoAds:  // the push screen in its no-ads form
      // Passes a shop id along, unlike Battle_VipBuy, which opens the same screen without one.
      views.ShowView<PushShopView>("PUSHSHOP_VIEW_INIT", ShopManager::Instance().GetNoadsShopId());
      break;
    case PopType::Battle_VipBuy:
      // Without a positive shop id there is no offer to show, so the screen stays closed.
      if (ShopManager::Instance().GetShopId() > 0) views.ShowView<PushShopView>("PUSHSHOP_VIEW_INIT");
      break;
    case PopType::Battle_OnlineBonus:
      // Marks the bonus as popped before its screen is initialised.
      GoldPoolManager::Instance().SetPop(true);
      views.ShowView<OnlineRevenueView>("ONLINE_VIEW_INIT");
      break;
    default:  // nothing queued
      break;
  }
}

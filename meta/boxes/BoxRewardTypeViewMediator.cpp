/*
 * Turns an opened box into one payment. Init takes the reward from OnlineBoxManager, either for
 * the current offer or for a shelved box, remembers its type and amount, and shows the matching
 * group. The group's button calls Claim, which closes the screen and sends the notification for
 * that kind of reward. _rewardType links the two steps: it is nonzero only while a reward waits to
 * be paid.
 */
#include "meta/boxes/BoxRewardTypeViewMediator.h"

#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "meta/RewardVideo.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "services/AdManager.h"

std::vector<std::string> BoxRewardTypeViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("BOXREWARDTYPE_VIEW_INIT", [this](const NotificationPtr& n) { Init(n->Bodys()); }),
      // The screen asks whether a video is loaded and ignores the answer.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                  [](const NotificationPtr&) { IsRewardVideoLoaded("reward_onlinebox"); }),
  };
}

void BoxRewardTypeViewMediator::OnRegister() {
  Mediator::OnRegister();
  BoxRewardTypeViewComponent& c = component();
  // Gold travels as a double, while energy and diamonds are sent as int.
  c.btn_coin->onClick.AddListener(
      [this] { Claim(kGold, "GOLD_UPDATE_ANIM", static_cast<double>(rewardCount)); });
  c.btn_strengh->onClick.AddListener([this] { Claim(kEnergy, "CONVERTSTRENGH_UPDATE_ANIM", rewardCount); });
  c.btn_diamond->onClick.AddListener([this] { Claim(kDiamond, "DIAMOND_UPDATE_ANIM", rewardCount); });
  c.txt_title->SetText(LanguageConfig::BoxType_title);
  c.txt_coin->SetText(LanguageConfig::BoxType_claim);
  c.txt_strengh->SetText(LanguageConfig::BoxType_claim);
  c.txt_diamond->SetText(LanguageConfig::BoxType_claim);
}

void BoxRewardTypeViewMediator::Init(const engine::Value& bodys) {
  BoxRewardTypeViewComponent& c = component();
  OnlineBoxManager& boxes = OnlineBoxManager::Instance();
  const bool fromVideo = bodys[0].AsBool();
  OnlineBoxReward reward;
  // The reward is drawn before the offer is cleared, because GetBoxRewardAds picks its row by the
  // offered box's type. Without an offer the reward keeps its default value.
  if (fromVideo && boxes.CanShowBoxView()) {
    reward = boxes.GetBoxRewardAds();
    boxes.CleanShowBoxView();  // the offer is taken: it cannot be opened again
  } else if (!fromVideo) {
    // The box leaves the shelf in this call, before the player presses claim. A missing index
    // becomes -1, which the manager logs and refuses.
    reward = boxes.GetBoxRewardByOpenTime(bodys[1].AsInt(-1));
  }
  _rewardType = reward.rewardType;
  rewardCount = reward.rewardNum;
  Show(c.obj_coin, _rewardType == kGold);
  Show(c.obj_strengh, _rewardType == kEnergy);
  Show(c.obj_diamond, _rewardType == kDiamond);
  const std::string get = LanguageConfig::BoxType_get;
  const std::string count = std::to_string(rewardCount);
  switch (_rewardType) {
    case kGold:
      // A count of 25 fills the {0} of the colour template, so only the number is coloured and not
      // the lead-in text.
      c.txt_coinGet->SetText(get + TextFormat::Fill(yellow, {count}));
      break;
    case kEnergy:
      c.txt_strenghGet->SetText(get + TextFormat::Fill(blue, {count}));
      break;
    case kDiamond:
      c.txt_diamondGet->SetText(get + TextFormat::Fill(blue, {count}));
      break;
    default:
      engine::Debug::LogWarning("Supply box: the opened box gives reward type " + std::to_string(_rewardType) +
                                ", which is no gold, energy or diamonds; nothing is paid");
      // No claim button matches 0. The native ad has not been shown yet, so hiding the view is
      // enough here.
      _rewardType = 0;
      view().OnHide(nullptr);
      return;
  }
  MerrowGames::AdManager::Instance().ShowNative("native", "BoxRewardTypeView");
}

void BoxRewardTypeViewMediator::Claim(int type, const char* notification, engine::Value amount) {
  // Stops a second press, since the type is cleared on the first, and a button whose type is not
  // the drawn one.
  if (_rewardType != type) return;
  _rewardType = 0;
  const glm::vec3 from = component().transform()->position();
  Close();
  SendNotification(notification, std::vector<engine::Value>{std::move(amount), engine::Value(from), ""});
}

void BoxRewardTypeViewMediator::Close() {
  view().OnHide(nullptr);
  MerrowGames::AdManager::Instance().RemoveNative();
}

#include "meta/menu/MainViewMediator.h"

#include "combat_screens/rewards/RewardLedger.h"
#include "core/framework/EconomyUtils.h"
#include "core/ui/TipView.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/tween/Tweens.h"
#include "meta/airdrop/AirDropView.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/debug/GMView.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "meta/menu/MainView.h"
#include "meta/missions/DailyMissionView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/settings/SettingView.h"
#include "meta/shop/NewShopView.h"
#include "meta/signin/SignInView.h"
#include "meta/weaponshop/WeaponShopView.h"

namespace {

// The notice types of the red dots.
enum NoticeType { WeaponShop = 0, DailyMission = 1, SignIn = 2 };

template <class View>
void OpenOnClick(const engine::Ref<engine::Button>& button, const char* notification) {
  GameExtensions::AddListenerWithSound(
      button.get(), [notification] { UIViewManager::Instance().ShowView<View>(notification); }, "ui_button");
}

}  // namespace

std::vector<std::string> MainViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("MAIN_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("MAIN_VIEW_REFRESH", [this](const NotificationPtr&) { Refresh(); }),
      RegistEvent("MAIN_VIEW_AIR", [this](const NotificationPtr&) { AirDropFly(); }),
      RegistEvent("MAIN_VIEW_ANIM", [this](const NotificationPtr& n) { PlayCounterAnim(n->Body().AsInt()); }),
      RegistEvent("NOTICE_SHOW", [this](const NotificationPtr& n) { ShowNotice(n->Body().AsInt(-1), true); }),
      RegistEvent("NOTICE_SHOW_CLOSE", [this](const NotificationPtr& n) { ShowNotice(n->Body().AsInt(-1), false); }),
      RegistEvent("MAIN_VIEW_BOXTIME", [this](const NotificationPtr&) { ShowSupplyBox(); }),
      RegistEvent("MAIN_VIEW_BOXSHOWCLOSE", [this](const NotificationPtr&) { CloseSupplyBox(); }),
      RegistEvent("MAIN_VIEW_MASK", [this](const NotificationPtr&) { Show(component().obj_mask, true); }),
  };
}

void MainViewMediator::OnRegister() {
  Mediator::OnRegister();
  MainViewComponent& c = component();
  c.btn_GM->onClick.AddListener([] { UIViewManager::Instance().ShowView<GMView>(); });
  GameExtensions::AddListenerWithSound(
      c.btn_airDrop.get(),
      [this] {
        HideAirDrop();
        UIViewManager::Instance().ShowView<AirDropView>("AIRDROP_VIEW_INIT");
      },
      "ui_button");
  OpenOnClick<WeaponShopView>(c.btn_Weapons, "WEAPONSHOP_VIEW_INIT");
  OpenOnClick<SignInView>(c.btn_Sign, "SIGN_IN_VIEW_INIT");
  OpenOnClick<NewShopView>(c.btn_Shop, "NEWSHOP_VIEW_INIT");
  OpenOnClick<PiggyBankView>(c.btn_PiggyBank, "PIGGYBANK_VIEW_INIT");
  GameExtensions::AddListenerWithSound(
      c.btn_Supply.get(), [this] { ClickSupply(); }, "ui_button");
  OpenOnClick<DailyMissionView>(c.btn_Task, "DAILYMISSION_VIEW_INIT");
  OpenOnClick<ConvertStrengthView>(c.btn_physicalAdd, "CONVERTSTRENGTH_VIEW_INIT");
  OpenOnClick<ConvertCoinView>(c.btn_coinAdd, "CONVERTCOIN_VIEW_INIT");
  OpenOnClick<GetDiamondsView>(c.btn_DiamondAdd, "GETDIAMONDS_VIEW_INIT");
  OpenOnClick<SettingView>(c.btn_setting, "SETTING_VIEW_INIT");
  view().closeAction = [this] { isInit = false; };
}

void MainViewMediator::Init() {
  MainViewComponent& c = component();
  isInit = true;
  if (!isInitLoading) {
    isInitLoading = true;
    Show(c.btn_GM, GameGlobalData::IsGameTest);
    SendNotification("LOAD_CAMERA");
    UIViewManager::Instance().ShowView<TipView>();
  }
  Refresh();
  HideAirDrop();
  c.anim_supplise->SetInteger("state", 0);
  Show(c.obj_mask, false);
}

void MainViewMediator::Refresh() {
  // Rewards still flying in are held back until they land.
  component().txt_coin->SetText(EconomyUtils::BigNumberToString(RewardLedger::Instance().ShownGold()));
  component().txt_diamond->SetText(EconomyUtils::BigNumberToString(RewardLedger::Instance().ShownDiamond()));
}

void MainViewMediator::AirDropFly() {
  engine::Transform* button = component().btn_airDrop->transform();
  Show(component().btn_airDrop, true);
  engine::Tweens::Kill(button);
  float w = UIViewManager::Instance().curDevWidth() * 0.5f;
  button->SetLocalPosition(engine::Vector3(-300 - w, 0, 0));
  auto move = [button](float x, float seconds) {
    return engine::Tweens::LocalMoveX(button, x, seconds).SetEase(engine::Ease::Linear);
  };
  engine::Tweens::CreateSequence()
      .Append(move(w - 100, 12))
      .Append(move(100 - w, 10))
      .Append(move(w - 100, 10))
      .Append(move(-300 - w, 12))
      .OnComplete([this] { Show(component().btn_airDrop, false); });
}

void MainViewMediator::HideAirDrop() {
  engine::Tweens::Kill(component().btn_airDrop->transform());
  Show(component().btn_airDrop, false);
}

void MainViewMediator::PlayCounterAnim(int counter) {
  MainViewComponent& c = component();
  if (counter == 1) c.anim_coin->SetTrigger("scale");
  if (counter == 2) c.anim_diamond->SetTrigger("scale");
  if (counter == 3) c.anim_strengh->SetTrigger("scale");
}

void MainViewMediator::ShowNotice(int noticeType, bool show) {
  MainViewComponent& c = component();
  if (noticeType == WeaponShop) Show(c.obj_weaponShop, show);
  if (noticeType == DailyMission) Show(c.obj_taskTips, show);
  if (noticeType == SignIn) Show(c.obj_SignIn, show);
}

void MainViewMediator::ShowSupplyBox() {
  // The shelved box's countdown and ready state come with the supply-box manager.
  MainViewComponent& c = component();
  Show(c.obj_adsSay, false);
  Show(c.txt_time, false);
  Show(c.tran_Supply, true);
  engine::Transform* button = c.btn_Supply->transform();
  engine::Tweens::Kill(button);
  button->SetLocalScale(engine::Vector3::zero);
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::Scale(button, 1.3f, 0.1f))
      .Append(engine::Tweens::Scale(button, 1.0f, 0.1f));
  isTimerOver = false;
}

void MainViewMediator::CloseSupplyBox() {
  Show(component().tran_Supply, false);
  isTimerOver = false;
}

void MainViewMediator::ClickSupply() {
  if (isTimerOver) {
    UIViewManager::Instance().ShowView<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", {false, 0});
  } else {
    UIViewManager::Instance().ShowView<BoxRewardView>("BOXREWAED_VIEW_INIT", 1);
  }
}

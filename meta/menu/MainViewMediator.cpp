/*
 * Turns notifications into changes of the main menu's widgets, and button clicks into screens to
 * open. OnRegister must come first: it sets the labels, records where the sliding buttons rest and
 * attaches the listeners. Init then runs on each MAIN_VIEW_INIT, and closeAction clears isInit
 * when the view hides, so gold pool updates are ignored until the next Init. Amounts are read from
 * the managers when drawn and not kept here. The supply box methods share boxTimer and
 * isTimerOver.
 */
#include "meta/menu/MainViewMediator.h"

#include "combat/battle/GuidanceManager.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/EconomyUtils.h"
#include "core/framework/GameUtils.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/TipView.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/tween/Tweens.h"
#include "meta/airdrop/AirDropMananger.h"
#include "meta/airdrop/AirDropView.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/debug/GMView.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/menu/MainView.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/popups/NoticeManager.h"
#include "meta/popups/PopManager.h"
#include "meta/settings/SettingView.h"
#include "meta/shop/NewShopView.h"
#include "meta/signin/SignInView.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "services/AnalyzeManager.h"

namespace {

using NoticeType = NoticeManager::NoticeType;

// The listener captures only the pointer to the notification's name, so that text must live as
// long as the button; string literals do.
template <class View>
void OpenOnClick(const engine::Ref<engine::Button>& button, const char* notification) {
  GameExtensions::AddListenerWithSound(
      button.get(), [notification] { UIViewManager::Instance().ShowView<View>(notification); }, "ui_button");
}

// A feature button slides to `x` when its feature is open, else waits `closedOffset` beyond it at once.
void Slide(const engine::Ref<engine::RectTransform>& button, bool open, float x, float closedOffset) {
  engine::Tweens::Kill(button.get());
  if (open) {
    engine::Tweens::LocalMoveX(button.get(), x, MainViewMediator::kSlideSeconds).SetEase(engine::Ease::Linear);
  } else {
    // Only x changes, so the button keeps its height in the layout. With x 300 and closedOffset
    // 200 it waits at 500; the mirrored call with -300 and -200 waits at -500.
    engine::Vector3 at = button->localPosition();
    at.x = x + closedOffset;
    button->SetLocalPosition(at);
  }
}

}  // namespace

// MAIN_VIEW_ONLINE carries whether the gold pool is full, MAIN_VIEW_ANIM the counter's number and
// the two NOTICE events the notice type. MAIN_VIEW_MASK only raises the blocker; in this class it
// is Init that lowers it again.
std::vector<std::string> MainViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("MAIN_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("MAIN_VIEW_REFRESH", [this](const NotificationPtr&) { Refresh(); }),
      RegistEvent("MAIN_VIEW_ONLINE", [this](const NotificationPtr& n) { ShowGoldPool(n->Body().AsBool()); }),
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
  c.txt_Sign->SetText(LanguageConfig::Main_Sign);
  c.txt_PiggyBank->SetText(LanguageConfig::Main_PiggyBank);
  c.txt_Supply->SetText(LanguageConfig::Main_Supply);
  c.txt_Task->SetText(LanguageConfig::Main_Task);
  c.txt_Weapons->SetText(LanguageConfig::Main_Weapons);
  c.txt_Shop->SetText(LanguageConfig::Main_Shop);
  // Read before EnableAnim first moves the button: later it could be the shifted x of a closed
  // button. The task and piggy bank buttons take their places from it too.
  rightDistance = c.tran_Weapons->localPosition().x;

  c.btn_GM->onClick.AddListener([] { UIViewManager::Instance().ShowView<GMView>(); });
  c.btn_collectCoin->onClick.AddListener([this] { CollectGoldPool(); });
  GameExtensions::AddListenerWithSound(
      c.btn_airDrop.get(),
      [this] {
        HideAirDrop();
        UIViewManager::Instance().ShowView<AirDropView>("AIRDROP_VIEW_INIT");
        AirDropMananger::Instance().CancelTimer();
      },
      "ui_button");
  OpenOnClick<WeaponShopView>(c.btn_Weapons, "WEAPONSHOP_VIEW_INIT");
  OpenOnClick<SignInView>(c.btn_Sign, "SIGN_IN_VIEW_INIT");
  OpenOnClick<NewShopView>(c.btn_Shop, "NEWSHOP_VIEW_INIT");
  OpenOnClick<PiggyBankView>(c.btn_PiggyBank, "PIGGYBANK_VIEW_INIT");
  GameExtensions::AddListenerWithSound(
      c.btn_Supply.get(), [this] { ClickSupply(); }, "ui_button");
  OpenOnClick<DailyMissionView>(c.btn_Task, "DAILYMISSION_VIEW_INIT");
  OpenOnClick<ConvertStrengthView>(c.btn_physicalAdd, ConvertStrengthView::kOpening);
  OpenOnClick<ConvertCoinView>(c.btn_coinAdd, ConvertCoinView::kOpening);
  OpenOnClick<GetDiamondsView>(c.btn_DiamondAdd, "GETDIAMONDS_VIEW_INIT");
  OpenOnClick<SettingView>(c.btn_setting, "SETTING_VIEW_INIT");
  // Clearing isInit makes ShowGoldPool ignore updates while the menu is hidden. isInitLoading
  // stays set, so the one-time part of Init is not run again when the menu returns.
  view().closeAction = [this] {
    PluginExtensions::CancelGracefully(timer);
    isInit = false;
  };
}

// isInit must be true before the MAIN_VIEW_ONLINE sent near the end, or ShowGoldPool would drop it
// and leave the pool undrawn.
void MainViewMediator::Init() {
  MainViewComponent& c = component();
  isInit = true;
  if (!isInitLoading) {
    isInitLoading = true;
    Show(c.btn_GM, GameGlobalData::IsGameTest);
    SendNotification("LOAD_CAMERA");
    for (const engine::Ref<AttributeItem>& item : c.attributeItems) item->Init();
    UIViewManager::Instance().ShowView<TipView>();
    GoldPoolManager::Instance().StartTimer();
  }
  c.mainNode->Init();
  Refresh();
  HideAirDrop();
  AirDropMananger::Instance().StartTimer();
  PopManager::Instance().CheckAndDoPopView();
  // Init can run again without a hide in between, so the earlier tip timer is cancelled before its
  // handle is replaced; otherwise both could fire.
  PluginExtensions::CancelGracefully(timer);
  timer = Timer::Register(kMissionTipSeconds, [] { DailyMissionManager::Instance().FnishShowTips(); });
  EnableAnim();
  // A hidden box starts from its default state 0 when it shows again.
  if (c.anim_supplise->gameObject()->activeInHierarchy()) c.anim_supplise->SetInteger("state", 0);
  // ShowSupplyBox handles an empty list too, but only after showing the group; this check keeps
  // the group from being shown at all.
  if (OnlineBoxManager::Instance().GetBoxList().empty()) {
    Show(c.tran_Supply, false);
  } else {
    ShowSupplyBox();
  }
  Show(c.obj_mask, false);
  SendNotification("MAIN_VIEW_ONLINE", GoldPoolManager::Instance().IsMaxRound());
  Timer::Register(kGuidanceSeconds, [] { GuidanceManager::Instance().TriggerGuidanceMainUI(); });
}

void MainViewMediator::Refresh() {
  MainViewComponent& c = component();
  // Rewards still flying in are held back until they land.
  const StrengthManager& energy = StrengthManager::Instance();
  const int shownEnergy = RewardLedger::Instance().ShownStrength();
  c.txt_physical->SetText(std::to_string(shownEnergy) + "/" + std::to_string(energy.GetDefultStrenght()));
  // Cast before dividing: 15 of 30 gives 0.5, where integers would give 0. Energy above the
  // default gives a fill over 1 here, while the text simply reads 45/30.
  c.img_strenghtSlider->SetFillAmount(static_cast<float>(shownEnergy) /
                                      static_cast<float>(energy.GetDefultStrenght()));
  c.txt_coin->SetText(EconomyUtils::BigNumberToString(RewardLedger::Instance().ShownGold()));
  c.txt_diamond->SetText(EconomyUtils::BigNumberToString(RewardLedger::Instance().ShownDiamond()));
  for (const engine::Ref<AttributeItem>& item : c.attributeItems) item->Refresh();
}

void MainViewMediator::EnableAnim() {
  MainViewComponent& c = component();
  const LevelOpenFuncManager& gates = LevelOpenFuncManager::Instance();
  Slide(c.tran_Weapons, gates.IsOpenWeaponShop(), rightDistance, kClosedOffset);
  Slide(c.tran_Task, gates.IsOpenMission(), rightDistance, kClosedOffset);
  Slide(c.tran_PiggyBank, gates.IsOpenDiamondStorage(), -rightDistance, -kClosedOffset);
}

// Draws the pool's fill and amount, then starts the moving image on a new sweep lasting one round,
// from -175 to 175 with the default moveDistance. A full pool gets no sweep: the image is stopped
// and stays where it is.
void MainViewMediator::ShowGoldPool(bool full) {
  if (!isInit) return;  // the next initialisation sends it again
  MainViewComponent& c = component();
  const GoldPoolManager& pool = GoldPoolManager::Instance();
  c.img_fullImg->SetFillAmount(pool.GetRoundProgress());
  c.txt_onlineCoinCount->SetText(GameUtils::FloatToUnit(static_cast<float>(pool.curGoldPool)));
  engine::Transform* sweep = c.img_moveImg->transform();
  engine::Tweens::Kill(sweep);
  if (full) return;
  engine::Vector3 at = sweep->localPosition();
  at.y = -moveDistance;
  sweep->SetLocalPosition(at);
  engine::Tweens::LocalMoveY(sweep, moveDistance, static_cast<float>(GoldPoolManager::roundTime))
      .SetEase(engine::Ease::Linear);
}

void MainViewMediator::CollectGoldPool() {
  GoldPoolManager& pool = GoldPoolManager::Instance();
  if (pool.curGoldPool <= 0) return;
  if (pool.IsShowView()) {
    AudioManager::Instance().PlaySound("ui_button");
    UIViewManager::Instance().ShowView<OnlineRevenueView>("ONLINE_VIEW_INIT");
    return;
  }
  // The amount and the fill are copied before CollectReset, since the flight and the report need
  // the figures from before the claim.
  const double gold = pool.curGoldPool;
  const float fill = pool.GetRoundProgress();
  pool.CollectReset();
  glm::vec3 from = component().btn_collectCoin->transform()->position();
  SendNotification("GOLD_UPDATE_ANIM", std::vector<engine::Value>{gold, engine::Value(from), "goldpool"});
  // The fill is reported in whole percent with the fraction dropped: 0.756 is sent as 75.
  AnalyzeManager::Instance().GoldPoolClick(static_cast<int>(fill * 100));
}

void MainViewMediator::AirDropFly() {
  engine::Transform* button = component().btn_airDrop->transform();
  Show(component().btn_airDrop, true);
  engine::Tweens::Kill(button);
  // Half the width: at 1080 it is 540, so the button starts at -840, crosses to 440, returns to
  // -440, crosses to 440 again and leaves at -840. The four legs take 44 seconds in all, and then
  // the button is hidden.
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

// Counter 1 is gold, 2 diamonds and 3 energy; another number does nothing.
void MainViewMediator::PlayCounterAnim(int counter) {
  MainViewComponent& c = component();
  if (counter == 1) c.anim_coin->SetTrigger("scale");
  if (counter == 2) c.anim_diamond->SetTrigger("scale");
  if (counter == 3) c.anim_strengh->SetTrigger("scale");
}

void MainViewMediator::ShowNotice(int noticeType, bool show) {
  MainViewComponent& c = component();
  if (noticeType == static_cast<int>(NoticeType::WeaponShop)) Show(c.obj_weaponShop, show);
  if (noticeType == static_cast<int>(NoticeType::DailyMission)) Show(c.obj_taskTips, show);
  if (noticeType == static_cast<int>(NoticeType::SignIn)) Show(c.obj_SignIn, show);
}

// Shows the box afresh with a short pop from nothing to 1.3 and back to 1, then picks its state:
// an empty list hides the group, no time left makes the box ready, and otherwise it counts down.
void MainViewMediator::ShowSupplyBox() {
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
  // Cleared before the state is known, so a click counts as one on a waiting box unless
  // ShowSupplyBoxReady sets it again.
  isTimerOver = false;
  OnlineBoxManager& boxes = OnlineBoxManager::Instance();
  // The update comes before the list is read, so both the test for an empty list and the remaining
  // time use its result.
  boxes.UpdateOnlineBox();
  if (boxes.GetBoxList().empty()) {
    Show(c.tran_Supply, false);  // an empty shelf shows no box
    return;
  }
  int remainder = boxes.GetBoxList().front().GetRemainderTime();
  if (remainder <= 0) {
    ShowSupplyBoxReady();
    return;
  }
  Show(c.obj_adsSay, true);
  c.anim_supplise->SetInteger("state", 2);
  Show(c.txt_time, true);
  c.txt_time->SetText(GameUtils::ParseSecondToMMSS(remainder));
  // A timer already running is kept: this method can be called during a countdown, and a second
  // timer would tick alongside the first.
  if (!boxTimer)
    boxTimer = Timer::Register(
        kBoxTickSeconds, [this] { TickSupplyBox(); }, nullptr, true);
}

void MainViewMediator::ShowSupplyBoxReady() {
  MainViewComponent& c = component();
  isTimerOver = true;
  Show(c.txt_time, false);
  c.anim_supplise->SetInteger("state", 1);
  Show(c.obj_adsSay, false);
}

void MainViewMediator::TickSupplyBox() {
  OnlineBoxManager& boxes = OnlineBoxManager::Instance();
  boxes.UpdateOnlineBox();
  if (boxes.GetBoxList().empty()) {
    CloseSupplyBox();  // the shelf was emptied without telling the menu
    return;
  }
  int remainder = boxes.GetBoxList().front().GetRemainderTime();
  component().txt_time->SetText(GameUtils::ParseSecondToMMSS(remainder));
  // The clock was redrawn just above, but at zero ShowSupplyBoxReady hides it at once, and
  // stopping the timer leaves boxTimer empty for the next box.
  if (remainder > 0) return;
  ShowSupplyBoxReady();
  StopBoxTimer();
}

void MainViewMediator::CloseSupplyBox() {
  StopBoxTimer();
  Show(component().tran_Supply, false);
  isTimerOver = false;
}

// Cancelling alone is not enough: ShowSupplyBox starts a countdown only when boxTimer is empty, so
// a kept handle would leave the next box's clock standing still.
void MainViewMediator::StopBoxTimer() {
  PluginExtensions::CancelGracefully(boxTimer);
  boxTimer.reset();
}

void MainViewMediator::ClickSupply() {
  if (isTimerOver) {
    // The ready box is claimed: only a box still counting stays on the menu.
    Show(component().tran_Supply, false);
    UIViewManager::Instance().ShowView<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", {false, 0});
  } else {
    UIViewManager::Instance().ShowView<BoxRewardView>("BOXREWAED_VIEW_INIT", 1);
  }
}

/*
 * Drives the weapon shop from notifications: one opens it on the player's main gun, one shows a
 * gun picked by id and type, one redraws the wallet. Fixed texts and widget handlers are set in
 * OnRegister. Every gun shown goes through ShowWeapon, which looks it up and then sets stats and
 * buttons. Buy and Equip act on the pair stored by Select, not on the id last passed to
 * ShowWeapon.
 */
#include "meta/weaponshop/WeaponShopViewMediator.h"

#include <cmath>

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/EconomyUtils.h"
#include "core/framework/GameUtils.h"
#include "core/framework/NumberText.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponShopView.h"

namespace {

PlayerData& Player() { return PlayerManager::Instance().playerData; }

// Tweens a bar's fill to `to` from wherever the last tween left it.
void FillBar(engine::Image& bar, float to) {
  // Without this, a tween still running for the previous gun would go on writing the same fill
  // alongside the new one.
  engine::Tweens::Kill(&bar);
  engine::Tweens::FillAmount(&bar, to, WeaponShopViewMediator::kBarSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace

std::vector<std::string> WeaponShopViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("WEAPONSHOP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("WEAPONSHOP_VIEW_SELECT", [this](const NotificationPtr& n) { Select(n); }),
      RegistEvent("MAIN_VIEW_REFRESH", [this](const NotificationPtr&) { RefreshWallet(); }),
      // A loaded video changes nothing on this screen.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void WeaponShopViewMediator::OnRegister() {
  Mediator::OnRegister();
  WeaponShopViewComponent& c = component();
  c.txt_weaponDamage->SetText(LanguageConfig::WeaponShop_damage);
  c.txt_weaponClip->SetText(LanguageConfig::WeaponShop_clip);
  c.txt_buy->SetText(LanguageConfig::WeaponShop_Buy);
  c.txt_equip->SetText(LanguageConfig::WeaponShop_equip);
  c.txt_equipped->SetText(LanguageConfig::WeaponShop_equipped);
  c.txt_weaponType1->SetText(LanguageConfig::WeaponShop_tommy);
  c.txt_weaponType2->SetText(LanguageConfig::WeaponShop_sniper);
  GameExtensions::AddListenerWithSound(
      c.btn_close.get(), [this] { Close(); }, "ui_viewClose");
  c.btn_equip->onClick.AddListener([this] { Equip(); });
  c.btn_buy->onClick.AddListener([this] { WeaponShopManager::Instance().BuyWeapon(curWeaponId, curWeaponType); });
  c.tog_tommy->onValueChanged.AddListener([this](bool) { SelectTab(); });
  c.tog_sniper->onValueChanged.AddListener([this](bool) { SelectTab(); });
  c.eventHandler->ActionDrag = [](engine::PointerEventData&) { WeaponShopManager::Instance().OnDrage(); };
  // Shared by exit and release, so a drag that slides off the preview ends just like one let go on
  // it.
  auto exitDrag = [](engine::PointerEventData&) { WeaponShopManager::Instance().ExitDrage(); };
  c.eventHandler->ActionPointerExit = exitDrag;
  c.eventHandler->ActionPointerUp = exitDrag;
}

void WeaponShopViewMediator::Init() {
  AudioManager& audio = AudioManager::Instance();
  audio.PauseBGM();
  audio.PlayBgm("bgm_shop");
  WeaponShopManager::Instance().ShowObj(Player()._curMainGunId);
  WeaponShopManager::Instance().ResumeRotate();
  // The grid is built on the first opening only. It has to exist before SelectTab refreshes it
  // below, and RefreshTab checks the same flag for that reason.
  if (!isInit) {
    isInit = true;
    component().shopNode->Init();
  }
  // The explicit SelectTab call below draws the tab whether or not these two assignments change a
  // toggle and so run its listener.
  component().tog_tommy->SetIsOn(true);
  component().tog_sniper->SetIsOn(false);
  SelectTab();
  ShowWeapon(Player()._curMainGunId);
  RefreshWallet();
}

void WeaponShopViewMediator::RefreshTab() {
  if (isInit && view().IsShow) SelectTab();
}

void WeaponShopViewMediator::SelectTab() {
  WeaponShopViewComponent& c = component();
  bool rifles = c.tog_tommy->isOn();
  Show(c.obj_tommy, rifles);
  Show(c.obj_sniper, c.tog_sniper->isOn());
  ShowWeapon(rifles ? Player()._curMainGunId : Player()._curSecondGunId);
  c.shopNode->Refrash(rifles ? ShopNode::kRifle : 2);
  c.img_tommyIcon->SetColor(rifles ? color_select : color_noSelect);
  c.img_sniperIcon->SetColor(rifles ? color_noSelect : color_select);
  c.txt_weaponType1->SetColor(rifles ? weaponColor_select : weaponColor_noSelect);
  c.txt_weaponType2->SetColor(rifles ? weaponColor_noSelect : weaponColor_select);
  c.txt_weaponAccuracy->SetText(rifles ? LanguageConfig::WeaponShop_accuracy
                                       : LanguageConfig::WeaponShop_sniperMagnification);
}

void WeaponShopViewMediator::Select(const Mvc::Interfaces::NotificationPtr& notification) {
  const engine::Value& body = notification->Bodys();
  // The values are read by position, so a body that is too short leaves both the previous pick and
  // the display untouched.
  if (body.Size() < 2) {
    engine::Debug::LogError("WEAPONSHOP_VIEW_SELECT needs [gun id, ShootType]; got " + std::to_string(body.Size()) +
                            " values");
    return;
  }
  curWeaponId = body[0].AsInt();
  curWeaponType = body[1].AsInt();
  ShowWeapon(curWeaponId);
}

void WeaponShopViewMediator::ShowWeapon(int id) {
  const GunConfigStruct* gun = Player().GetGunDataById(id);  // a missing gun is logged there
  if (!gun) return;
  ShowStats(*gun);
  ShowButtons(id);
}

void WeaponShopViewMediator::ShowStats(const GunConfigStruct& gun) {
  WeaponShopViewComponent& c = component();
  const auto attack = static_cast<float>(gun.Attack);
  c.txt_weaponName->SetText(gun.GunName);
  // A whole percentage, rounded up: an attack of 0.25 shows as +25%, and 1.234 as +124%.
  c.txt_weaponDamageValue->SetText("+" + NumberText::Shortest(std::ceil(attack * 100.0f)) + "%");
  c.txt_weaponClipValue->SetText(std::to_string(gun.Magazine));
  const auto magazine = static_cast<float>(gun.Magazine);
  if (gun.ShootType == ShopNode::kRifle) {
    c.txt_weaponAccuracyValue->SetText(NumberText::Shortest(static_cast<float>(gun.HitRate)));
    // The factors set what fills a rifle's bar: attack 2, magazine 100, hit rate 1000. A magazine
    // of 30 fills 30 / 100 = 0.3.
    FillBar(*c.img_damageSlider, attack * 0.5f);
    FillBar(*c.img_clipSlider, magazine / 100.0f);
    FillBar(*c.img_accuracySlider, static_cast<float>(gun.HitRate) / 1000.0f);
  } else {
    const auto lens = static_cast<float>(gun.SniperLensShow);
    c.txt_weaponAccuracyValue->SetText("x" + NumberText::Shortest(lens));
    // Snipers have their own full scale: attack 15, magazine 10, lens 32. A magazine of 5 fills
    // half the bar and a lens of 8 a quarter.
    FillBar(*c.img_damageSlider, attack / 15.0f);
    FillBar(*c.img_clipSlider, magazine / 10.0f);
    FillBar(*c.img_accuracySlider, lens / 32.0f);
  }
}

// Each path through here sets the buy, equip, equipped and free widgets, so nothing carries over
// from the gun shown before. A new widget of this group needs the same treatment in both branches.
void WeaponShopViewMediator::ShowButtons(int id) {
  WeaponShopViewComponent& c = component();
  if (WeaponShopManager::Instance().IsUnlock(id)) {
    Show(c.obj_FreeWeapon, false);
    Show(c.btn_buy, false);
    bool equipped = Player().GetIsEquipped(id);
    Show(c.btn_equipped, equipped);
    Show(c.btn_equip, !equipped);
    return;
  }
  Show(c.btn_buy, true);
  Show(c.btn_equip, false);
  Show(c.btn_equipped, false);
  Show(c.obj_FreeWeapon, false);
  const GunShopConfigStruct& terms = WeaponShopManager::Instance().GetGunShopConfig(id);
  // Type 0 is a purchase. Both icons are set each time because the previous gun may have used the
  // other currency.
  if (terms.GetType == 0) {
    Show(c.obj_coinIcon, terms.CostType == 1);
    Show(c.obj_diamondIcon, terms.CostType == 2);
    c.txt_buyCoin->SetText(GameUtils::FloatToUnit(static_cast<float>(terms.CostNum)));
    return;
  }
  // Any type other than 0 and kGetByLevel gets the day text, so a further way of earning a gun
  // needs its own case here.
  const std::string& format = terms.GetType == WeaponShopManager::kGetByLevel ? LanguageConfig::WeaponShop_GetLevel
                                                                              : LanguageConfig::WeaponShop_GetDay;
  c.txt_Free->SetText(TextFormat::Fill(format, {std::to_string(terms.GetTimes)}));
  Show(c.btn_buy, false);
  Show(c.obj_FreeWeapon, true);
}

void WeaponShopViewMediator::Equip() {
  AudioManager::Instance().PlaySound("ui_select");
  Player().SetSelectWeapon(curWeaponId, curWeaponType);
  // ShowButtons asks the player data whether the gun is equipped, so the redraw has to follow the
  // selection above.
  ShowWeapon(curWeaponId);
}

void WeaponShopViewMediator::Close() {
  view().OnHide(nullptr);
  AudioManager& audio = AudioManager::Instance();
  // Init swapped in the shop track, so closing has to put the main one back.
  audio.PauseBGM();
  audio.PlayBgm("bgm_main1");
}

void WeaponShopViewMediator::RefreshWallet() {
  component().txt_mainCoin->SetText(EconomyUtils::BigNumberToString(GameGlobalData::gold));
  component().txt_mainDiamond->SetText(EconomyUtils::BigNumberToString(GameGlobalData::diamond));
}

// The battle HUD's controls: the aiming pad, the reload, gun and cover
// buttons, the aiming point, the layers lent to the overlay managers, the
// fixed labels, and the ammunition counts with the reload bar.
#include <cmath>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/PlayerBattleOptManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/PointManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/hud/BattleViewMediator.h"
#include "combat_screens/hurt/HurtTipManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeBaseData.h"

namespace {

// Fetched anew at each use, so no handler here keeps its own reference to the player manager.
PlayerManager& Player() { return PlayerManager::Instance(); }

// An empty animator reference just skips the animation. The callers press only after the player
// has accepted the action, so the trigger also serves as the sign of acceptance.
void Press(engine::Animator* animator) {
  if (animator) animator->SetTrigger("Pressed");
}

// The reload bar's countdown: one decimal, a midpoint going to the even digit.
std::string Countdown(float seconds) { return NumberText::Shortest(std::nearbyint(seconds * 10) / 10); }

}  // namespace

// ---- registration

void BattleViewMediator::BindControls() {
  // The handlers capture this mediator by plain pointer, so the widgets must not fire them once it
  // is gone. The pad's down, up and drag go to the player as they come, while the other buttons
  // first ask the player and act on the answer.
  BattleViewComponent& c = component();
  c.btn_leftHide->ActionPointerClick = [this](engine::PointerEventData&) { LeftHandleClick(); };
  c.btn_rightHide->ActionPointerClick = [this](engine::PointerEventData&) { RightHandleClick(); };
  c.btn_ChangeShooter->ActionPointerDown = [this](engine::PointerEventData&) { ClickShoot(); };
  c.btn_ChangeShooter->ActionPointerUp = [this](engine::PointerEventData&) { UpClickShoot(); };
  c.btn_ChangeShooter->ActionDrag = [this](engine::PointerEventData&) { OnDragScreen(); };
  GameExtensions::AddListenerWithSound(c.btn_Reload.get(), [this] { ClickReload(); }, "ui_button");
  c.btn_pause->onClick.AddListener([this] { ClickPause(); });
  c.btn_main->onClick.AddListener([this] { ClickChangeGunMain(); });
  c.btn_second->onClick.AddListener([this] { ClickChangeGunSecond(); });
  // The cast goes through the crosshair image, wherever the layout puts it, as the HUD's canvas shows it; taken once.
  engine::Transform* cursor = c.img_subGun->transform();
  // A later change of layout or resolution does not reach this point until the binding runs again.
  Player().CursorScreenpoint = engine::RectTransformUtility::WorldToScreenPoint(
      engine::RectTransformUtility::EventCamera(*cursor), cursor->position());
  // The overlay managers put their elements under these layers. ShowHpManager hands its parent on
  // when a template is set, so it has to be given here before that. HurtTipManager makes its first
  // arrows within CreateObj if its template is already in.
  PointManager::Instance().parent = c.tran_pointParent.get();
  ShowHpManager::Instance().Init(c.tran_hpParent.get());
  HurtTipManager::Instance().CreateObj(c.tran_hurtParent.get());
}

// The strings are read at the moment of the call, so changed texts show only after this runs
// again.
void BattleViewMediator::SetLabels() {
  BattleViewComponent& c = component();
  c.txt_upShootTip->SetText(LanguageConfig::ShootTips);
  c.txt_reward->SetText(LanguageConfig::HeadReward);
  c.txt_changeGun->SetText(LanguageConfig::ChangeGun);
  c.txt_changeHide->SetText(LanguageConfig::ChangeHide);
  c.txt_reloadBullet->SetText(LanguageConfig::Reload);
  c.txt_invicibleTime->SetText(LanguageConfig::InvicibleTime + ">>");
  c.InviciableText->SetText(LanguageConfig::Skill_Inviableing);
  c.txt_lock->SetText(LanguageConfig::Unlock);
}

// ---- reset

void BattleViewMediator::ShowBattleObjects() {
  const GuidanceManager& guidance = GuidanceManager::Instance();
  // While the guidance is unfinished and stands at Two or earlier, the battle objects stay hidden.
  // The first step after Two already shows them, as does a finished guidance at whatever step it
  // reports.
  bool show = guidance.GetIsFinishGuidance() || guidance.GetCurGuidance() > Guidance::Two;
  for (const auto& object : component().objs_battle) Show(object, show);
}

// The state is sampled once per call; the mask does not follow a later change by itself.
void BattleViewMediator::ShowStartMask() { Show(component().obj_mask, SkillManager::Instance().IsBattleStartSkillSelect()); }

void BattleViewMediator::ShowGunPictures() {
  const PlayerData& data = Player().playerData;
  const WeaponShopManager& shop = WeaponShopManager::Instance();
  BattleViewComponent& c = component();
  // A battle gun missing from the table has no picture; its construction says so.
  if (const GunConfigStruct* main = data.FindGun(data.GetMainId())) c.raw_mainGun->SetTexture(shop.GetTexture(main->GunName));
  // Each gun is looked up on its own, so a missing main gun does not cost the second one its
  // picture. The slot of a missing gun keeps the texture it had.
  if (const GunConfigStruct* second = data.FindGun(data.GetSecondId()))
    c.raw_secondGun->SetTexture(shop.GetTexture(second->GunName));
}

// ---- the pad

void BattleViewMediator::ClickShoot() { Player().PlayerPointDown(); }

// The player handles the release before the aiming point is switched off.
void BattleViewMediator::UpClickShoot() {
  Player().PlayerPointUp();
  SetAimEnable(false);
}

void BattleViewMediator::OnDragScreen() { Player().PlayerDrag(); }

// ---- buttons

void BattleViewMediator::ClickReload() {
  // Only an accepted reload is animated and counted, but the aim is switched off either way.
  if (Player().ReloadClick()) {
    Press(component().anim_reload.get());
    ++AnalyzeBaseData::Instance().reloadTimes;
  }
  SetAimEnable(false);
}

void BattleViewMediator::ClickChangeGunMain() { ChangeGunTo(ChangeGuntype::MainGun, component().anim_changeMain.get()); }

void BattleViewMediator::ClickChangeGunSecond() {
  ChangeGunTo(ChangeGuntype::SecondGun, component().anim_changeSecond.get());
}

// Shared by both gun buttons. A refused change leaves everything as it was, the aim included,
// unlike a refused reload or cover change, which still switches the aim off.
void BattleViewMediator::ChangeGunTo(ChangeGuntype type, engine::Animator* pressed) {
  // A refusal (and its toast) is the player's.
  if (!Player().ChangeGunClick(type)) return;
  Press(pressed);
  AudioManager::Instance().PlaySpeciSoundFinishPlay("ui_select");
  ++AnalyzeBaseData::Instance().exchangeTimes;
  PlayerBattleOptManager::Instance().AddTotalSwitchTimes();
  SetAimEnable(false);
  // Both objects are set from the same type, so one shows and the other hides. A change to
  // SecondGun hides obj_main and shows obj_second.
  Show(component().obj_main, type == ChangeGuntype::MainGun);
  Show(component().obj_second, type == ChangeGuntype::SecondGun);
}

void BattleViewMediator::LeftHandleClick() { ChangeHideTo(component().anim_leftHide.get()); }

void BattleViewMediator::RightHandleClick() { ChangeHideTo(component().anim_rightHide.get()); }

void BattleViewMediator::ChangeHideTo(engine::Animator* pressed) {
  // Left and right make the same request of the player; only the animator that gets pressed
  // differs. The answer is kept because the sound plays even on a refusal, while the counts, the
  // cover tips and the animation depend on it.
  bool accepted = Player().ChangePosClick();
  AudioManager::Instance().PlaySpeciSoundFinishPlay("ui_button");
  if (accepted) {
    ++AnalyzeBaseData::Instance().runTimes;
    PlayerBattleOptManager::Instance().AddTotalRunTimes();
    CloseCoverTips();
  }
  SetAimEnable(false);
  if (accepted) Press(pressed);
}

// ---- ammunition

void BattleViewMediator::SetBulletCount(const engine::Value& bodys) {
  // The message is read by position: 0 is the count in hand, 1 whether the gun is changing, 2 the
  // reload's seconds, 3 the other gun's count and 4 whether a reload starts. The sender must keep
  // this order and these types.
  int inHand = bodys[0].AsInt();
  isChangeGun = bodys[1].AsBool();
  bool reloadStarts = bodys[4].AsBool();
  if (!isChangeGun && reloadStarts) RunReloadBar(bodys[2].AsFloat(), inHand, bodys[3].AsInt());
  // At a reload's start the old counts stay on screen; the bar's completion or a later message
  // writes the new ones.
  if (reloadStarts) return;
  WriteBulletCounts(inHand, bodys[3].AsInt());
}

void BattleViewMediator::RunReloadBar(float seconds, int inHand, int other) {
  BattleViewComponent& c = component();
  Show(c.obj_bulletSlider, true);
  engine::Image* bar = c.img_bulletSlider.get();
  // A bar still running from an earlier reload is stopped first, so that two tweens never drive
  // the fill together.
  engine::Tweens::Kill(bar);
  bar->SetFillAmount(1);
  // The remaining time lives on the heap because the update callback runs long after this function
  // has returned and has to find the same number each time.
  auto left = std::make_shared<float>(seconds);
  engine::Tweens::FillAmount(bar, 0, seconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([this, left] {
        *left -= engine::Time::deltaTime;
        // With 1.5 s at the start and a frame of 0.03 s, 1.47 is left; that becomes 14.7 tenths,
        // rounds to 15 and shows as 1.5. A remainder of exactly 0.25 shows as 0.2.
        component().txt_reloading->SetText(LanguageConfig::ReloadTips + Countdown(*left));
      })
      .OnComplete([this, inHand, other] {
        Show(component().obj_bulletSlider, false);
        WriteBulletCounts(inHand, other);
      });
}

void BattleViewMediator::WriteBulletCounts(int inHand, int other) {
  const PlayerData& data = Player().playerData;
  // The message speaks of the gun in hand and the other one, the labels of main and second. With
  // the second gun in hand, 7 in hand and 30 in the other, main gets 30 and second gets 7. The gun
  // type is read when this runs, not when the message came.
  bool mainInHand = Player().CurGuntype == ChangeGuntype::MainGun;
  int main = mainInHand ? inHand : other;
  int second = mainInHand ? other : inHand;
  component().txt_mainBulletCount->SetText(std::to_string(main) + "/" + std::to_string(data.GetDefultMainBullet()));
  component().txt_secondBulletCount->SetText(std::to_string(second) + "/" +
                                             std::to_string(data.GetDefultSecondBullet()));
}

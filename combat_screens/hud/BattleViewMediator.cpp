// Sections: interests and registration; reset and controls; crosshair and
// guns; combat status; warnings, boss bar and tips.

#include "combat_screens/hud/BattleViewMediator.h"

#include <cmath>

#include "combat/player/PlayerManager.h"
#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/pause/PauseView.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/IntCast.h"
#include "core/framework/NumberText.h"
#include "core/framework/TextFormat.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelRewardManager.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tweens::Fade;
using engine::Tweens::FillAmount;
using engine::Tweens::Kill;

// A tip left alone holds its side for 4.95 seconds: 2.95 on screen, then 2 of cooldown. Until then
// an unforced request for that side is ignored.
constexpr float kCoverTipSeconds = 2.95f;
constexpr float kCoverTipCooldownSeconds = 2;

// Width and height get the same value, so the crosshair stays square; CursorTick relies on this
// when it tests the width alone.
void SetSize(engine::Image* image, float size) { image->rectTransform()->SetSizeDelta(engine::Vector2(size, size)); }

}  // namespace

// ---- interests and registration

std::vector<std::string> BattleViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  // The spelled-out return type makes this hand back a reference to the notification's values; a
  // plain lambda would deduce a value and copy them on each use.
  auto bodys = [](const NotificationPtr& n) -> const engine::Value& { return n->Bodys(); };
  // Handlers that take several values read them by position from Bodys, so the order used here
  // must match the sender's. The lambdas hold a bare this, so the mediator must outlive its
  // registrations.
  return {
      RegistEvent("BATTLE_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("BATTLE_VIEW_CHANGEGUN", [this, bodys](const NotificationPtr& n) { ChangeGun(bodys(n)); }),
      RegistEvent("BATTLE_VIEW_AIMCOLOR", [this](const NotificationPtr& n) { SetAimColor(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_SHOOTANIM", [this](const NotificationPtr&) { ShootSightAnim(); }),
      RegistEvent("BATTLE_VIEW_ISSBIPERSHOOT", [this](const NotificationPtr& n) { SniperShoot(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_PLAYERHP",
                  [this, bodys](const NotificationPtr& n) { SetPlayerHp(bodys(n)[0].AsInt(), bodys(n)[1].AsInt()); }),
      RegistEvent("BATTLE_VIEW_ENEMYCOUNT",
                  [this, bodys](const NotificationPtr& n) { SetEnemyCount(bodys(n)[0].AsInt(), bodys(n)[1].AsInt()); }),
      RegistEvent("BATTLE_VIEW_BULLETCOUNT", [this, bodys](const NotificationPtr& n) { SetBulletCount(bodys(n)); }),
      RegistEvent("BATTLE_VIEW_HEADKILL", [this](const NotificationPtr&) { HeadKill(); }),
      RegistEvent("BATTLE_VIEW_INVICIBLE", [this](const NotificationPtr& n) { SetInvicible(n->Body().AsFloat()); }),
      RegistEvent("BATTLE_VIEW_BROKENSCREEN", [this](const NotificationPtr&) { BrokenScreen(); }),
      RegistEvent("BATTLE_VIEW_GRENADE_WARNING",
                  [this](const NotificationPtr& n) { GrenadeWarning(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_UNLIMITEDBULLET",
                  [this](const NotificationPtr& n) { UnlimitedBullet(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_INVICIABLESKILL",
                  [this](const NotificationPtr& n) { InviciableSkill(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_MASK", [this](const NotificationPtr&) { SetMaskEnable(); }),
      RegistEvent("BATTLE_VIEW_COIN", [this](const NotificationPtr&) { GetCoin(); }),
      RegistEvent(
          "BATTLE_VIEW_CHANGEHIDETIP",
          [this, bodys](const NotificationPtr& n) { SetChangeHideTip(bodys(n)[0].AsInt(), bodys(n)[1].AsBool()); }),
      RegistEvent("BATTLE_VIEW_GETPLAYERHIDE",
                  [this](const NotificationPtr& n) { SetChangeBtnEnable(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_COMBO",
                  [this, bodys](const NotificationPtr& n) { ComboKill(bodys(n)[0].AsInt(), bodys(n)[1].AsFloat()); }),
      RegistEvent("BATTLE_VIEW_BOSSWARNING",
                  [this](const NotificationPtr& n) { BattleBossWarning(n->Body().AsBool()); }),
      RegistEvent("BATTLE_VIEW_BOSSSHOWHP", [this](const NotificationPtr&) { BossCanShoot(); }),
      RegistEvent("BATTLE_VIEW_BOSSHPVALUE", [this](const NotificationPtr& n) { SetBossHpValue(n->Body().AsFloat()); }),
      RegistEvent("BATTLE_VIEW_GUIDANCEUNLOCK", [this](const NotificationPtr&) { UnlockSecondGun(); }),
      RegistEvent("BATTLE_VIEW_TIPS", [this](const NotificationPtr& n) { ShowTips(n->Body().AsString()); }),
      RegistEvent("BATTLE_VIEW_STOP_RELOADBULLET", [this](const NotificationPtr&) { StopReloadBullet(); }),
  };
}

void BattleViewMediator::OnRegister() {
  Mediator::OnRegister();
  BindControls();
  SetLabels();
  // The view gets its clean-up as a callback: running StopTween ends the endless warning flashes
  // and clears the tips, which would otherwise go on behind a closed HUD.
  view().StopTween = [this] { UIOnHide(); };
  // The tutorial's press runs the same handler as the second-gun button, so both take one path.
  component().guidanceAction = [this] { ClickChangeGunSecond(); };
}

// ---- reset and controls

void BattleViewMediator::Init() {
  // A HUD whose template arrived after its battle was given up must not stay over the menu.
  if (GameGlobalData::GameState == "GAME_MAIN") {
    // Returning here leaves isInit as it was and starts no cursor timer.
    UIViewManager::Instance().HideView<BattleView>();
    return;
  }
  BattleViewComponent& c = component();
  // SetAimColor, UnlimitedBullet and InviciableSkill do nothing until this is set, so an early
  // report can't touch widgets that haven't been reset.
  isInit = true;
  // Taken from the player's main gun so that aim reports arriving before the first ChangeGun
  // colour the right crosshair.
  isSniper = PlayerManager::Instance().GetMainGunIsSniper();
  FadeHeadKillGroup(0, 0);
  SetAlpha(c.img_broken.get(), 0);
  Show(c.obj_ParentCursor, true);
  Show(c.obj_bulletSlider, false);
  c.img_subGun->SetColor(Color::white);
  c.img_sniperGun->SetColor(Color::white);
  Show(c.img_broken, false);
  SetAlpha(c.img_sliderBg.get(), 0);

  // The previous battle's tick has to go first. Two running ticks would both call CursorTick and
  // shrink the crosshair twice as fast.
  PluginExtensions::CancelGracefully(view().CursorAttenuationTimer);
  // The timer is wanted for its update callback, which drives CursorTick; its completion callback
  // is empty.
  view().CursorAttenuationTimer = Timer::Register(
      1, [] {}, [this](float) { CursorTick(); }, true);

  // The fade is stopped before the alpha is set, since a fade still running would overwrite the
  // zero on its next step.
  Kill(c.img_reScreen.get());
  SetAlpha(c.img_reScreen.get(), 0);
  Show(c.obj_invicible, false);
  ShowBattleObjects();

  Show(c.GrenadeWarning, false);
  // The flag must be cleared together with the image's alpha. If it stayed true, SetAimEnable
  // would take the first on-target report for a repeat and leave the image invisible.
  tempFade = false;
  Kill(c.obj_sniperAimImg.get());
  SetAlpha(c.obj_sniperAimImg.get(), 0);
  Show(c.InviciableParent, false);
  Show(c.UnlimtBulletText, false);
  Show(c.NormalBulletText, false);
  ShowStartMask();

  c.txt_level->SetText(
      TextFormat::Fill(LanguageConfig::Battle_LevelTips, {std::to_string(LevelManager::Instance().curSelectLv)}));
  c.txt_coin->SetText("0");
  Show(c.btn_ChangePosLeft, false);
  Show(c.btn_ChangePosRight, false);
  ResetCoverTips();
  ShowGunPictures();

  Show(c.ComboParent, false);
  Show(c.img_bossWarningBg, false);
  // BattleBossWarning hides these objects in a boss fight, so a new battle has to bring them back.
  for (const auto& boss : c.objs_boss) Show(boss, true);
  Show(c.obj_bossHp, false);
  // The second gun's button and its lock are opposites: one of the two is shown. UnlockSecondGun
  // makes the same switch during the battle.
  bool unlocked = GuidanceManager::Instance().GetIsFinishGuidance();
  Show(c._obj_secondGun, unlocked);
  Show(c._obj_secondLock, !unlocked);
  ResetTips();
}

// Brings the crosshair back to rest after ShootSightAnim enlarges it. With the default values it
// goes from 140 to 70 at 300 units a second, in about 0.23 seconds.
void BattleViewMediator::CursorTick() {
  engine::Image* cursor = component().img_subGun.get();
  float width = cursor->rectTransform()->sizeDelta().x;
  if (width > defaultDelta) {
    float shrink = engine::Time::deltaTime * cursorSpeed;
    engine::Vector2 size = cursor->rectTransform()->sizeDelta();
    cursor->rectTransform()->SetSizeDelta(engine::Vector2(size.x - shrink, size.y - shrink));
  } else if (width != defaultDelta) {
    // Catches the last step going past the resting size: at 72 with a step of 5 the width becomes
    // 67, and the next tick sets it to exactly 70. After that neither branch runs.
    SetSize(cursor, defaultDelta);
  }
}

void BattleViewMediator::UIOnHide() {
  StopHpFlash();
  ResetCoverTips();
  ResetTips();
}

void BattleViewMediator::ClickPause() {
  const std::string& state = GameGlobalData::GameState;
  // Pausing is accepted in these two states; a press in another state is dropped without opening
  // the pause view or sending the notification.
  if (state != "GAME_START" && state != "GAME_CONTINUE") return;
  UIViewManager::Instance().ShowView<PauseView>("PAUSE_VIEW_INIT");
  SendNotification("GAME_PAUSE");
}

// ---- crosshair and guns

void BattleViewMediator::ChangeGun(const engine::Value& bodys) {
  // The values arrive as sniper flag, shot time in seconds, and magnification. A change to the
  // sniper starts with the idle crosshair, not the scope; SniperShoot swaps the two later.
  BattleViewComponent& c = component();
  isSniper = bodys[0].AsBool();
  Show(c.obj_main, !isSniper);
  Show(c.obj_second, isSniper);
  sniperShootTime = bodys[1].AsFloat();
  lens = bodys[2].AsFloat();
  // The magnification is stored for either gun but written just for the sniper, so the text keeps
  // its old value while the rifle is in hand.
  if (isSniper) c.txt_sniperLens->SetText(NumberText::Shortest(lens));
  Show(c.obj_sniperGun, false);
  Show(c.obj_sniperIdle, isSniper);
  Show(c.obj_subGun, !isSniper);
  Show(c.obj_slider, false);
}

void BattleViewMediator::SetAimColor(bool onEnemy) {
  if (!isInit) return;
  const Color& color = onEnemy ? Color::green : Color::white;
  if (isSniper) {
    component().img_sniperGun->SetColor(color);
    // The on-target image belongs to the sniper, so the rifle's branch changes colour alone.
    SetAimEnable(onEnemy);
  } else {
    component().img_subGun->SetColor(color);
  }
}

void BattleViewMediator::SetAimEnable(bool show) {
  // A repeated report of the same state ends here, so it doesn't restart a fade in progress.
  if (!isSniper || show == tempFade) return;
  tempFade = show;
  engine::Image* image = component().obj_sniperAimImg.get();
  Kill(image);
  // The image comes in over a tenth of a second but goes out at once, so it doesn't linger after
  // the aim has left the enemy.
  if (show) {
    Fade(image, 1, 0.1f);
  } else {
    SetAlpha(image, 0);
  }
}

void BattleViewMediator::ShootSightAnim() {
  BattleViewComponent& c = component();
  if (!isSniper) {
    // The rifle's kick is this jump in size; CursorTick does the shrinking, so rapid shots simply
    // set it back to the full 140.
    SetSize(c.img_subGun.get(), secondDelta);
    return;
  }
  c.anim_sniperGun->SetTrigger("shoot");
  // The countdown starts from the whole shot time, and the update callback takes the elapsed time
  // away from it.
  curTime = sniperShootTime;
  Show(c.obj_slider, true);
  Timer::Register(
      sniperShootTime, [this] { Show(component().obj_slider, false); },
      [this](float elapsed) {
        // With a shot time of 1.5 and 0.375 seconds gone, 1.125 is left: the bar is at 0.75 and
        // the text reads 1.13s. The clamp keeps a late update from showing a negative time.
        float left = std::max(curTime - elapsed, 0.0f);
        // A shot time of zero gives an empty bar instead of a division by zero.
        component().img_shootSlider->SetFillAmount(sniperShootTime > 0 ? left / sniperShootTime : 0);
        // The seconds left, rounded up to hundredths.
        component().txt_sliderTime->SetText(NumberText::Shortest(std::ceil(left * 100) / 100) + "s");
      });
}

// Scope and idle crosshair trade places while the sniper is in hand. Switching off also turns both
// crosshairs white, whichever gun is held, so no green is left from the last target.
void BattleViewMediator::SniperShoot(bool on) {
  BattleViewComponent& c = component();
  if (isSniper) {
    Show(c.obj_sniperGun, on);
    Show(c.obj_sniperIdle, !on);
  }
  if (!on) {
    c.img_subGun->SetColor(Color::white);
    c.img_sniperGun->SetColor(Color::white);
  }
}

void BattleViewMediator::UnlimitedBullet(bool on) {
  if (!isInit) return;
  BattleViewComponent& c = component();
  Show(c.UnlimtBulletText, on);
  Show(c.NormalBulletText, on);
  // Both slots' counts give way to the unlimited texts together, because the effect is shown for
  // the two guns at once.
  Show(c.txt_mainBulletCount, !on);
  Show(c.txt_secondBulletCount, !on);
}

void BattleViewMediator::StopReloadBullet() {
  Kill(component().img_bulletSlider.get());
  Show(component().obj_bulletSlider, false);
}

// One of the two buttons is shown: the right one when the flag is true, the left one otherwise.
// Init hides both until the first report.
void BattleViewMediator::SetChangeBtnEnable(bool leftPoint) {
  Show(component().btn_ChangePosLeft, !leftPoint);
  Show(component().btn_ChangePosRight, leftPoint);
}

// ---- combat status

void BattleViewMediator::SetPlayerHp(int hp, int full) {
  BattleViewComponent& c = component();
  c.txt_playerHp->SetText(std::to_string(hp) + "/" + std::to_string(full));
  // A full value of zero counts as no health, which leads to the strongest warning below.
  float r = full != 0 ? static_cast<float>(hp) / static_cast<float>(full) : 0;
  // The share of health is mapped onto the part of the image from 0.30 to 0.92: full health gives
  // 0.92, half gives 0.61 and none gives 0.30.
  c.img_sliderHp->SetFillAmount(r * 0.62f - 0.62f + 0.92f);
  // The warnings rise in steps: 45 of 100 flashes the screen once per report, 35 adds the looping
  // bar flash, and 25 loops both. Once started, the bar flash goes on until health is back to at
  // least half or the HUD is hidden.
  if (r >= 0.5f) {
    StopHpFlash();
  } else if (r >= 0.4f) {
    FlashScreen();
  } else if (r >= 0.3f) {
    FlashScreen();
    StartBarFlash();
  } else {
    StartBarFlash();
    StartScreenPulse();
  }
}

void BattleViewMediator::FlashScreen() {
  engine::Image* screen = component().img_reScreen.get();
  Kill(screen);
  SetAlpha(screen, 1);
  // Fading from 1 to 1 changes nothing visible; it holds the red for 0.4 seconds before the
  // one-second fade out. A new hit stops whichever stage is running and starts over.
  Fade(screen, 1, 0.4f).SetEase(Ease::InCubic).OnComplete([this] {
    Fade(component().img_reScreen.get(), 0, 1).SetEase(Ease::OutSine);
  });
}

void BattleViewMediator::StartBarFlash() {
  // Health reports may come in quick succession; leaving a running loop alone keeps its rhythm,
  // where a restart would jump back to transparent.
  if (flashHp_tween.IsActive()) return;
  engine::Image* bar = component().img_sliderBg.get();
  Kill(bar);
  SetAlpha(bar, 0);
  flashHp_tween = Fade(bar, 1, 0.3f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void BattleViewMediator::StartScreenPulse() {
  if (flashScreen_tween.IsActive()) return;
  engine::Image* screen = component().img_reScreen.get();
  // The single flash from FlashScreen uses the same image, so it has to stop before the loop takes
  // over.
  Kill(screen);
  SetAlpha(screen, 0);
  flashScreen_tween = Fade(screen, 1, 0.4f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Touches a loop just when its handle is active, so a single flash from FlashScreen, which is not
// held in a handle, may still fade out by itself.
void BattleViewMediator::StopHpFlash() {
  if (flashHp_tween.IsActive()) {
    flashHp_tween.Kill();
    flashHp_tween = {};
    // Stopping a loop leaves the image at whatever alpha it had reached, so it is set back to
    // transparent.
    SetAlpha(component().img_sliderBg.get(), 0);
  }
  if (flashScreen_tween.IsActive()) {
    flashScreen_tween.Kill();
    flashScreen_tween = {};
    SetAlpha(component().img_reScreen.get(), 0);
  }
}

void BattleViewMediator::SetEnemyCount(int left, int total) {
  BattleViewComponent& c = component();
  // The display counts up: 15 left of 20 shows 5/20 and a bar at 0.25. A total of zero gives an
  // empty bar.
  int killed = total - left;
  c.txt_enemyCount->SetText(std::to_string(killed) + "/" + std::to_string(total));
  c.img_enemyCountSlider->SetFillAmount(total != 0 ? static_cast<float>(killed) / static_cast<float>(total) : 0);
}

void BattleViewMediator::HeadKill() {
  // The hide timer of the previous head kill is dropped first, or it would fade the group out in
  // the middle of the new display.
  PluginExtensions::CancelAndRelease(headKillTimer);
  BattleViewComponent& c = component();
  // A fractional reward is rounded up, so 2.3 shows as X3.
  c.txt_coinCount->SetText("X" + std::to_string(IntCast::Ceil(LevelRewardManager::Instance().GetOneReward())));
  c.txt_killCount->SetText("X" + std::to_string(EnemyManager::Instance().headKillCount));
  engine::Transform* icon = component().img_headAnim->transform();
  Kill(icon);
  icon->SetLocalScale(engine::Vector3::zero);
  FadeHeadKillGroup(1, 0.1f);
  // The icon grows from nothing to 1.4 times its size and settles at 1 within 0.3 seconds. The
  // hide timer starts after that, so the default display lasts 0.3 + 2 seconds and then fades for
  // 0.5.
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::Scale(icon, 1.4f, 0.1f).SetEase(Ease::Linear))
      .Append(engine::Tweens::Scale(icon, 1.0f, 0.2f).SetEase(Ease::InQuad))
      .OnComplete([this] { headKillTimer = Timer::Register(headKillTime, [this] { FadeHeadKillGroup(0, 0.5f); }); });
}

void BattleViewMediator::FadeHeadKillGroup(float alpha, float seconds) {
  BattleViewComponent& c = component();
  // The list's type is written out because it mixes images and texts, from which the compiler
  // can't deduce a common pointer type.
  for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{
           c.img_headAnim.get(), c.img_headCountBg.get(), c.img_coinIcon.get(), c.img_headIcon.get(),
           c.txt_reward.get(), c.txt_coinCount.get(), c.txt_killCount.get()}) {
    // A fade-in and a fade-out may overlap when kills come close together; the earlier one is
    // stopped so the two don't pull on the same alpha.
    Kill(g);
    Fade(g, alpha, seconds);
  }
}

void BattleViewMediator::GetCoin() {
  component().anim_coin->SetTrigger("scale");
  // The battle's gold less the coins still flying in.
  component().txt_coin->SetText(GameUtils::FloatToUnit(static_cast<float>(RewardLedger::Instance().ShownBattleGold())));
}

void BattleViewMediator::ComboKill(int kills, float window) {
  BattleViewComponent& c = component();
  c.ComboCount->SetText(std::to_string(kills));
  // A further kill replaces the old countdown; otherwise the old one would hide the combo before
  // the new window is over.
  PluginExtensions::CancelAndRelease(ComboTimer);
  if (!IsShown(c.ComboParent)) Show(c.ComboParent, true);
  engine::RectTransform* bar = c.ComboBg.get();
  bar->SetOffsetMax(engine::Vector2(startSize, bar->offsetMax().y));
  // The edge runs from its start to its end over the window, by the time gone, whatever the frame rate.
  ComboTimer = Timer::Register(
      window, [this] { Show(component().ComboParent, false); },
      [this, window](float elapsed) {
        engine::RectTransform* edge = component().ComboBg.get();
        // A window of zero counts as finished at once, which avoids the division; the cap at 1
        // keeps a late update from pushing the edge past its end.
        float done = window > 0 ? std::min(elapsed / window, 1.0f) : 1;
        // With the defaults the edge goes from 118 to -148: at half the window it stands at 118 -
        // 0.5 * 266 = -15. The vertical offset is kept as it is.
        edge->SetOffsetMax(engine::Vector2(startSize - done * (startSize + endSize), edge->offsetMax().y));
      });
  c.anim_Combo->SetTrigger("scale");
}

void BattleViewMediator::BrokenScreen() {
  engine::Image* broken = component().img_broken.get();
  Show(component().img_broken, true);
  Kill(broken);
  // White restores full opacity as well as colour, so a second crack during the first one's fade
  // starts fresh.
  broken->SetColor(Color::white);
  UIViewManager& views = UIViewManager::Instance();
  // Keeps the centre of the crack 250 units inside the screen's edges: a half width of 960 allows
  // positions from -710 to 710.
  float w = views.uiWideHalf() - 250;
  float h = views.uiHeightHalf() - 250;
  broken->transform()->SetLocalPosition(engine::Vector3(engine::Random::Range(-w, w), engine::Random::Range(-h, h), 0));
  // The cubic ease holds the crack visible at first: after 1.5 of the 3 seconds it has lost just
  // an eighth of its opacity.
  Fade(broken, 0, 3).SetEase(Ease::InCubic);
}

void BattleViewMediator::SetInvicible(float seconds) {
  BattleViewComponent& c = component();
  Show(c.obj_invicible, true);
  // Another call during a running countdown starts the bar again from empty, and the display then
  // hides after the new time.
  Kill(c.img_invicibleSlider.get());
  c.img_invicibleSlider->SetFillAmount(0);
  FillAmount(c.img_invicibleSlider.get(), 1, seconds).SetEase(Ease::Linear).OnComplete([this] {
    Show(component().obj_invicible, false);
  });
}

void BattleViewMediator::InviciableSkill(bool on) {
  if (!isInit) return;
  BattleViewComponent& c = component();
  Show(c.InviciableParent, on);
  Kill(c.InviciableSlider.get());
  c.InviciableSlider->SetFillAmount(1);
  // This bar drains, unlike the one in SetInvicible, which fills. Its end hides nothing; the
  // display goes when a report with false arrives.
  if (on) FillAmount(c.InviciableSlider.get(), 0, SkillManager::Instance().InviableTime).SetEase(Ease::Linear);
}

void BattleViewMediator::UnlockSecondGun() {
  Show(component()._obj_secondGun, true);
  Show(component()._obj_secondLock, false);
}

// ---- warnings, boss bar and tips

void BattleViewMediator::GrenadeWarning(bool on) {
  // Asks for the current state first, so repeated reports of the same warning don't switch the
  // object again.
  if (IsShown(component().GrenadeWarning) != on) Show(component().GrenadeWarning, on);
}

void BattleViewMediator::SetMaskEnable() { Show(component().obj_mask, false); }

// The struct holds references to this side's members, so copies passed around or captured by
// timers still change the mediator's own flags and handles.
BattleViewMediator::CoverTip BattleViewMediator::LeftTip() {
  return {isShowLeftTip, leftTimer, leftCdTimer, component().obj_leftTip};
}

BattleViewMediator::CoverTip BattleViewMediator::RightTip() {
  return {isShowRightTip, rightTimer, rightCdTimer, component().obj_rightTip};
}

void BattleViewMediator::SetChangeHideTip(int side, bool force) {
  // Side 1 is the right; another number falls to the left.
  ShowCoverTip(side == 1 ? RightTip() : LeftTip(), force);
}

void BattleViewMediator::ShowCoverTip(CoverTip tip, bool force) {
  // The flag stays true through the cooldown as well as the display, so this one test covers both.
  // A forced request passes it.
  if (tip.isShow && !force) return;
  // A cooldown left running would clear the flag while the forced tip is still up, and an unforced
  // request could then get in.
  if (force) PluginExtensions::CancelAndRelease(tip.cdTimer);
  Show(tip.tip, true);
  tip.isShow = true;
  // A forced show starts the hide afresh: the old timer must not hide the new tip early.
  PluginExtensions::CancelAndRelease(tip.timer);
  tip.timer = Timer::Register(kCoverTipSeconds, [this, tip] {
    Show(tip.tip, false);
    tip.timer.reset();
    StartCooldown(tip);
  });
}

// The flag is cleared when the cooldown ends, not when the tip hides; this delay is what keeps the
// tip from coming straight back.
void BattleViewMediator::StartCooldown(CoverTip tip) {
  // A cooldown that has fired lets the handle go, so a later close may start a new one.
  tip.cdTimer = Timer::Register(kCoverTipCooldownSeconds, [tip] {
    tip.isShow = false;
    tip.cdTimer.reset();
  });
}

void BattleViewMediator::CloseCoverTips() {
  for (CoverTip tip : {LeftTip(), RightTip()}) {
    // A side may get past this test with its tip already hidden, since the flag also covers the
    // cooldown.
    if (!tip.isShow) continue;
    Show(tip.tip, false);
    PluginExtensions::CancelAndRelease(tip.timer);
    // A cooldown already under way is left to finish, so closing repeatedly doesn't push back the
    // next tip.
    if (!tip.cdTimer) StartCooldown(tip);
  }
}

// Unlike CloseCoverTips this starts no cooldown: both sides are ready at once, and no old timer
// can fire into the next battle.
void BattleViewMediator::ResetCoverTips() {
  for (CoverTip tip : {LeftTip(), RightTip()}) {
    Show(tip.tip, false);
    tip.isShow = false;
    PluginExtensions::CancelAndRelease(tip.timer);
    PluginExtensions::CancelAndRelease(tip.cdTimer);
  }
}

void BattleViewMediator::BattleBossWarning(bool on) {
  Show(component().img_bossWarningBg, on);
  // The top-bar objects go one second after the report, whichever value it carries, and stay
  // hidden until Init shows them again.
  Timer::Register(1, [this] {
    for (const auto& boss : component().objs_boss) Show(boss, false);
  });
}

void BattleViewMediator::BossCanShoot() {
  BattleViewComponent& c = component();
  Show(c.obj_bossHp, true);
  engine::Transform* head = c.tran_bossHead.get();
  Kill(head);
  // The head starts enlarged and shrinks into place before the bars fill, so the opening reads in
  // order: head, back bar, front bar.
  head->SetLocalScale(engine::Vector3(1.8f, 1.8f, 1.8f));
  for (engine::Image* bar : {c.img_bossHpBgSlider.get(), c.img_bossHpSlider.get()}) {
    Kill(bar);
    bar->SetFillAmount(0);
  }
  // The steps run one after another, 0.2 + 0.2 + 0.1 seconds, so EnemyManager is told about half a
  // second after the bar appears.
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::Scale(head, 1.0f, 0.2f))
      .Append(FillAmount(c.img_bossHpBgSlider.get(), 1, 0.2f))
      .Append(FillAmount(c.img_bossHpSlider.get(), 1, 0.1f).SetEase(Ease::Linear))
      .OnComplete([] { EnemyManager::Instance().HpShowFinishCanShoot(); });  // the boss takes damage from now on
}

void BattleViewMediator::SetBossHpValue(float value) {
  engine::Image* bar = component().img_bossHpSlider.get();
  // The newest value wins: a move still running towards an older one is stopped. The back bar
  // keeps its own fill.
  Kill(bar);
  FillAmount(bar, value, 0.05f).SetEase(Ease::Linear);
}

void BattleViewMediator::ShowTips(const std::string& text) {
  BattleViewComponent& c = component();
  // Clears an earlier tip's timer and fades first, so its hide can't cut the new text short and
  // both parts start transparent.
  ResetTips();
  Show(c.obj_tips, true);
  Fade(c.txt_tips.get(), 1, 1);
  Fade(c.img_tipsBg.get(), 1, 1);
  c.txt_tips->SetText(text);
  // The timer starts together with the one-second fade in, so the text stands fully visible for
  // 1.5 seconds and is gone after 3.5.
  tipsTimer = Timer::Register(2.5f, [this] {
    Fade(component().img_tipsBg.get(), 0, 1);
    // The object is switched off after the text's fade out; the background fades over the same
    // second.
    Fade(component().txt_tips.get(), 0, 1).OnComplete([this] { ResetTips(); });
  });
}

void BattleViewMediator::ResetTips() {
  BattleViewComponent& c = component();
  Show(c.obj_tips, false);
  PluginExtensions::CancelAndRelease(tipsTimer);
  for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{c.txt_tips.get(), c.img_tipsBg.get()}) {
    // Stopping the fade comes before clearing the alpha, or a running fade would bring the tip's
    // parts back.
    Kill(g);
    SetAlpha(g, 0);
  }
}

#pragma once
// The battle HUD: turns the player's touches into calls on PlayerManager (the
// aiming pad, reload, the two gun buttons, cover changes, pause) and shows
// what combat reports through the "BATTLE_VIEW_*" notifications (crosshair
// and aim colour, the sniper's scope and shot timer, gun pictures, ammunition
// and the reload bar, hit points and their warning flashes, enemy count, head
// kills, combos, cracked screen, invincibility, grenade and boss warnings, the
// boss bar, cover tips and the tip line). Its registration lends three of its
// layers to the overlay, marker and hurt-arrow managers and takes the
// crosshair's screen point as the player's aiming point.
//
// The controls are in BattleViewMediatorControls.cpp.

#include <memory>
#include <string>
#include <vector>

#include "combat/player/ChangeGuntype.h"
#include "engine/anim/Animator.h"
#include "core/framework/Timer.h"
#include "core/ui/ScreenMediator.h"
#include "engine/tween/Tween.h"

class BattleView;

class BattleViewMediator : public ScreenMediator<BattleView> {
 public:
  static constexpr const char* NAME = "BattleViewMediator";

  explicit BattleViewMediator(BattleView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
  // After a cover change: the shown tips hide, and each side cools down once.
  void CloseCoverTips();

  bool isInit = false;  // the first "BATTLE_VIEW_INIT" has run
  bool isSniper = false;
  float sniperShootTime = 1;  // aiming time of the sniper shot, seconds
  float curTime = 0;
  bool isChangeGun = false;  // the last ammunition report asked for no reload bar
  float headKillTime = 2;   // seconds the head-kill display stays
  bool tempFade = false;    // the sniper's on-target image is faded in
  float secondDelta = 140;  // crosshair size right after a rifle shot
  float defaultDelta = 70;  // resting crosshair size
  float cursorSpeed = 300;  // crosshair shrink, size units per second
  float lens = 0;           // magnification shown for the sniper
  float startSize = 118;    // combo bar edges
  float endSize = 148;

 private:
  // One side's cover-change tip: shown, its hide timer, its held cooldown.
  struct CoverTip {
    bool& isShow;
    std::shared_ptr<Timer>& timer;
    std::shared_ptr<Timer>& cdTimer;
    const engine::Ref<engine::GameObject>& tip;
  };
  CoverTip LeftTip();
  CoverTip RightTip();

  // Reset and controls
  void Init();
  void CursorTick();
  void UIOnHide();
  void ClickPause();
  // The controls' bindings, the aiming point, the lent layers and the fixed labels, once.
  void BindControls();
  void SetLabels();
  // Reset steps of the controls: the objects the tutorial keeps back, the walk-in mask, the gun pictures.
  void ShowBattleObjects();
  void ShowStartMask();
  void ShowGunPictures();
  void ClickShoot();
  void UpClickShoot();
  void OnDragScreen();
  void ClickReload();
  void ClickChangeGunMain();
  void ClickChangeGunSecond();
  void ChangeGunTo(ChangeGuntype type, engine::Animator* pressed);
  void LeftHandleClick();
  void RightHandleClick();
  void ChangeHideTo(engine::Animator* pressed);
  // Ammunition
  void SetBulletCount(const engine::Value& bodys);
  void RunReloadBar(float seconds, int inHand, int other);
  // The slot in hand's count gets `inHand`, the other slot's `other`; each over its magazine.
  void WriteBulletCounts(int inHand, int other);
  // Crosshair and guns
  void ChangeGun(const engine::Value& bodys);
  void SetAimColor(bool onEnemy);
  void SetAimEnable(bool show);
  void ShootSightAnim();
  void SniperShoot(bool on);
  void UnlimitedBullet(bool on);
  void StopReloadBullet();
  void SetChangeBtnEnable(bool leftPoint);
  // Combat status
  void SetPlayerHp(int hp, int full);
  void FlashScreen();
  void StartBarFlash();
  void StartScreenPulse();
  void StopHpFlash();
  void SetEnemyCount(int left, int total);
  void HeadKill();
  void FadeHeadKillGroup(float alpha, float seconds);
  void GetCoin();
  void ComboKill(int kills, float window);
  void BrokenScreen();
  void SetInvicible(float seconds);
  void InviciableSkill(bool on);
  void UnlockSecondGun();
  // Warnings, boss bar and tips
  void GrenadeWarning(bool on);
  void SetMaskEnable();
  void SetChangeHideTip(int side, bool force);
  void ShowCoverTip(CoverTip tip, bool force);
  void ResetCoverTips();
  void StartCooldown(CoverTip tip);
  void BattleBossWarning(bool on);
  void BossCanShoot();
  void SetBossHpValue(float value);
  void ShowTips(const std::string& text);
  void ResetTips();

  std::shared_ptr<Timer> headKillTimer;
  engine::Tween flashHp_tween;
  engine::Tween flashScreen_tween;
  std::shared_ptr<Timer> ComboTimer;
  std::shared_ptr<Timer> tipsTimer;
  std::shared_ptr<Timer> leftTimer;
  std::shared_ptr<Timer> leftCdTimer;
  bool isShowLeftTip = false;
  std::shared_ptr<Timer> rightTimer;
  std::shared_ptr<Timer> rightCdTimer;
  bool isShowRightTip = false;
};

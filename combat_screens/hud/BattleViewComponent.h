#pragma once
// The battle HUD's widgets: aiming pad and crosshairs, guns and ammunition,
// cover buttons, pause, the combat status displays, warnings, boss bar and tips.

#include <functional>
#include <vector>

#include "core/ui/CustomEventHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BattleViewComponent : public engine::Behaviour {
 public:
  engine::Ref<CustomEventHandler> btn_ChangeShooter;  // the aiming pad
  engine::Ref<engine::GameObject> obj_ParentCursor;   // the crosshair group
  engine::Ref<engine::GameObject> obj_subGun;
  engine::Ref<engine::Image> img_subGun;  // rifle crosshair: its size is the crosshair's, its place the aiming point
  engine::Ref<engine::GameObject> obj_sniperIdle;
  engine::Ref<engine::Image> img_sniperGun;       // sniper crosshair while not scoped
  engine::Ref<engine::GameObject> obj_sniperGun;  // scoped reticle
  engine::Ref<engine::Animator> anim_sniperGun;   // trigger "shoot"
  engine::Ref<engine::Image> obj_sniperAimImg;    // fades in while the scope rests on an enemy
  engine::Ref<engine::Text> txt_sniperLens;
  engine::Ref<engine::GameObject> obj_slider;  // sniper shot timer
  engine::Ref<engine::Image> img_shootSlider;
  engine::Ref<engine::Text> txt_sliderTime;
  engine::Ref<engine::Button> btn_main;
  engine::Ref<engine::Button> btn_second;
  engine::Ref<engine::GameObject> obj_main;  // selection marks
  engine::Ref<engine::GameObject> obj_second;
  engine::Ref<engine::RawImage> raw_mainGun;
  engine::Ref<engine::RawImage> raw_secondGun;
  engine::Ref<engine::Animator> anim_changeMain;  // trigger "Pressed"
  engine::Ref<engine::Animator> anim_changeSecond;
  engine::Ref<engine::GameObject> _obj_secondGun;  // second-gun button and its tutorial lock
  engine::Ref<engine::GameObject> _obj_secondLock;
  engine::Ref<engine::Text> txt_mainBulletCount;
  engine::Ref<engine::Text> txt_secondBulletCount;
  engine::Ref<engine::GameObject> obj_bulletSlider;  // reload bar
  engine::Ref<engine::Image> img_bulletSlider;
  engine::Ref<engine::Text> txt_reloading;
  engine::Ref<engine::Button> btn_Reload;
  engine::Ref<engine::Animator> anim_reload;
  engine::Ref<engine::GameObject> UnlimtBulletText;
  engine::Ref<engine::GameObject> NormalBulletText;
  engine::Ref<CustomEventHandler> btn_leftHide;  // cover touch areas
  engine::Ref<CustomEventHandler> btn_rightHide;
  engine::Ref<engine::Animator> anim_leftHide;
  engine::Ref<engine::Animator> anim_rightHide;
  engine::Ref<engine::GameObject> btn_ChangePosLeft;  // the visible cover-change buttons
  engine::Ref<engine::GameObject> btn_ChangePosRight;
  engine::Ref<engine::Button> btn_pause;
  engine::Ref<engine::RectTransform> tran_pointParent;  // parents lent to the marker, overlay and hurt-arrow managers
  engine::Ref<engine::RectTransform> tran_hpParent;
  engine::Ref<engine::RectTransform> tran_hurtParent;
  engine::Ref<engine::Text> txt_upShootTip;  // fixed labels
  engine::Ref<engine::Text> txt_reward;
  engine::Ref<engine::Text> txt_changeGun;
  engine::Ref<engine::Text> txt_changeHide;
  engine::Ref<engine::Text> txt_reloadBullet;
  engine::Ref<engine::Text> txt_invicibleTime;
  engine::Ref<engine::Text> InviciableText;
  engine::Ref<engine::Text> txt_lock;
  engine::Ref<engine::RectTransform> Top_tranform;  // top strip, kept clear of the unsafe area
  engine::Ref<engine::Text> txt_playerHp;           // hit points
  engine::Ref<engine::Image> img_sliderHp;
  engine::Ref<engine::Image> img_sliderBg;  // the bar's flash
  engine::Ref<engine::Image> img_reScreen;  // red full-screen image
  engine::Ref<engine::Text> txt_level;
  engine::Ref<engine::Text> txt_enemyCount;
  engine::Ref<engine::Image> img_enemyCountSlider;
  engine::Ref<engine::Image> img_headAnim;  // head-kill group: the icon that pops
  engine::Ref<engine::Image> img_headCountBg;
  engine::Ref<engine::Image> img_coinIcon;
  engine::Ref<engine::Image> img_headIcon;
  engine::Ref<engine::Text> txt_coinCount;
  engine::Ref<engine::Text> txt_killCount;
  engine::Ref<engine::Text> txt_coin;           // battle gold
  engine::Ref<engine::Animator> anim_coin;      // trigger "scale"
  engine::Ref<engine::GameObject> ComboParent;  // combo
  engine::Ref<engine::RectTransform> ComboBg;   // the bar; its right edge runs out
  engine::Ref<engine::Text> ComboCount;
  engine::Ref<engine::Animator> anim_Combo;
  engine::Ref<engine::Image> img_broken;          // cracked screen
  engine::Ref<engine::GameObject> obj_invicible;  // invincibility after a revive
  engine::Ref<engine::Image> img_invicibleSlider;
  engine::Ref<engine::GameObject> InviciableParent;  // invincibility skill
  engine::Ref<engine::Image> InviciableSlider;
  engine::Ref<engine::Image> GrenadeWarning;
  engine::Ref<engine::GameObject> obj_mask;     // walk-in mask
  engine::Ref<engine::GameObject> obj_leftTip;  // cover-change tips
  engine::Ref<engine::GameObject> obj_rightTip;
  engine::Ref<engine::Image> img_bossWarningBg;  // boss
  engine::Ref<engine::GameObject> obj_bossHp;
  engine::Ref<engine::RectTransform> tran_bossHead;
  engine::Ref<engine::Image> img_bossHpBgSlider;
  engine::Ref<engine::Image> img_bossHpSlider;
  engine::Ref<engine::GameObject> obj_tips;  // tip line
  engine::Ref<engine::Text> txt_tips;
  engine::Ref<engine::Image> img_tipsBg;
  std::vector<engine::Ref<engine::GameObject>> objs_battle;  // shown once the tutorial is past its second step
  std::vector<engine::Ref<engine::GameObject>> objs_boss;    // top-bar objects hidden during the boss fight
  std::function<void()> guidanceAction;                      // the tutorial overlay's press of the second gun

  void Reflect(engine::Fields& f) override {
    f("btn_ChangeShooter", btn_ChangeShooter);
    f("obj_ParentCursor", obj_ParentCursor);
    f("obj_subGun", obj_subGun);
    f("img_subGun", img_subGun);
    f("obj_sniperIdle", obj_sniperIdle);
    f("img_sniperGun", img_sniperGun);
    f("obj_sniperGun", obj_sniperGun);
    f("anim_sniperGun", anim_sniperGun);
    f("obj_sniperAimImg", obj_sniperAimImg);
    f("txt_sniperLens", txt_sniperLens);
    f("obj_slider", obj_slider);
    f("img_shootSlider", img_shootSlider);
    f("txt_sliderTime", txt_sliderTime);
    f("btn_main", btn_main);
    f("btn_second", btn_second);
    f("obj_main", obj_main);
    f("obj_second", obj_second);
    f("raw_mainGun", raw_mainGun);
    f("raw_secondGun", raw_secondGun);
    f("anim_changeMain", anim_changeMain);
    f("anim_changeSecond", anim_changeSecond);
    f("_obj_secondGun", _obj_secondGun);
    f("_obj_secondLock", _obj_secondLock);
    f("txt_mainBulletCount", txt_mainBulletCount);
    f("txt_secondBulletCount", txt_secondBulletCount);
    f("obj_bulletSlider", obj_bulletSlider);
    f("img_bulletSlider", img_bulletSlider);
    f("txt_reloading", txt_reloading);
    f("btn_Reload", btn_Reload);
    f("anim_reload", anim_reload);
    f("UnlimtBulletText", UnlimtBulletText);
    f("NormalBulletText", NormalBulletText);
    f("btn_leftHide", btn_leftHide);
    f("btn_rightHide", btn_rightHide);
    f("anim_leftHide", anim_leftHide);
    f("anim_rightHide", anim_rightHide);
    f("btn_ChangePosLeft", btn_ChangePosLeft);
    f("btn_ChangePosRight", btn_ChangePosRight);
    f("btn_pause", btn_pause);
    f("tran_pointParent", tran_pointParent);
    f("tran_hpParent", tran_hpParent);
    f("tran_hurtParent", tran_hurtParent);
    f("txt_upShootTip", txt_upShootTip);
    f("txt_reward", txt_reward);
    f("txt_changeGun", txt_changeGun);
    f("txt_changeHide", txt_changeHide);
    f("txt_reloadBullet", txt_reloadBullet);
    f("txt_invicibleTime", txt_invicibleTime);
    f("InviciableText", InviciableText);
    f("txt_lock", txt_lock);
    f("Top_tranform", Top_tranform);
    f("txt_playerHp", txt_playerHp);
    f("img_sliderHp", img_sliderHp);
    f("img_sliderBg", img_sliderBg);
    f("img_reScreen", img_reScreen);
    f("txt_level", txt_level);
    f("txt_enemyCount", txt_enemyCount);
    f("img_enemyCountSlider", img_enemyCountSlider);
    f("img_headAnim", img_headAnim);
    f("img_headCountBg", img_headCountBg);
    f("img_coinIcon", img_coinIcon);
    f("img_headIcon", img_headIcon);
    f("txt_coinCount", txt_coinCount);
    f("txt_killCount", txt_killCount);
    f("txt_coin", txt_coin);
    f("anim_coin", anim_coin);
    f("ComboParent", ComboParent);
    f("ComboBg", ComboBg);
    f("ComboCount", ComboCount);
    f("anim_Combo", anim_Combo);
    f("img_broken", img_broken);
    f("obj_invicible", obj_invicible);
    f("img_invicibleSlider", img_invicibleSlider);
    f("InviciableParent", InviciableParent);
    f("InviciableSlider", InviciableSlider);
    f("GrenadeWarning", GrenadeWarning);
    f("obj_mask", obj_mask);
    f("obj_leftTip", obj_leftTip);
    f("obj_rightTip", obj_rightTip);
    f("img_bossWarningBg", img_bossWarningBg);
    f("obj_bossHp", obj_bossHp);
    f("tran_bossHead", tran_bossHead);
    f("img_bossHpBgSlider", img_bossHpBgSlider);
    f("img_bossHpSlider", img_bossHpSlider);
    f("obj_tips", obj_tips);
    f("txt_tips", txt_tips);
    f("img_tipsBg", img_tipsBg);
    f("objs_battle", objs_battle);
    f("objs_boss", objs_boss);
  }
};

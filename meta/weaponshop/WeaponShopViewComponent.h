/*
 * Holds references only; the mediator writes texts, colours, fills and visibility through them.
 * Reflect hands each field to the visitor under a string key, so that key is what ties a reference
 * to its widget. The mediator uses the ones it needs without a null check, so they have to be
 * filled before the screen registers.
 */
#pragma once
// The weapon shop's widgets: the two tabs, the gun on show with its stats and
// the button that fits its state, and the wallet.

#include "core/ui/CustomEventHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/weaponshop/ShopNode.h"

class WeaponShopViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::RawImage> rawImg_gun;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<CustomEventHandler> eventHandler;  // over the preview
  engine::Ref<ShopNode> shopNode;                // the gun grid
  // Both toggles run the same handler, and the state of this one alone picks the gun, the grid and
  // the colours; `tog_sniper` only decides whether `obj_sniper` shows.
  engine::Ref<engine::Toggle> tog_tommy;         // tab toggles
  engine::Ref<engine::Toggle> tog_sniper;
  engine::Ref<engine::GameObject> obj_tommy;
  engine::Ref<engine::GameObject> obj_sniper;
  engine::Ref<engine::Image> img_tommyIcon;
  engine::Ref<engine::Image> img_sniperIcon;
  engine::Ref<engine::Text> txt_weaponName;
  engine::Ref<engine::Text> txt_weaponDamage;
  engine::Ref<engine::Text> txt_weaponClip;
  // This caption and its value serve both kinds of gun: hit rate for rifles, lens magnification
  // for snipers.
  engine::Ref<engine::Text> txt_weaponAccuracy;
  engine::Ref<engine::Text> txt_weaponDamageValue;
  engine::Ref<engine::Text> txt_weaponClipValue;
  engine::Ref<engine::Text> txt_weaponAccuracyValue;
  // The three bars take a fraction from 0 to 1 whose full scale differs between rifles and
  // snipers.
  engine::Ref<engine::Image> img_damageSlider;
  engine::Ref<engine::Image> img_clipSlider;
  engine::Ref<engine::Image> img_accuracySlider;
  // At most one of these three shows at a time; a locked gun that is earned rather than bought
  // hides them all and shows `obj_FreeWeapon`.
  engine::Ref<engine::Button> btn_buy;
  engine::Ref<engine::Button> btn_equip;
  engine::Ref<engine::Button> btn_equipped;
  engine::Ref<engine::Text> txt_buy;
  engine::Ref<engine::Text> txt_buyCoin;  // price
  engine::Ref<engine::Text> txt_equip;
  engine::Ref<engine::Text> txt_equipped;
  engine::Ref<engine::Text> txt_mainCoin;  // wallet
  engine::Ref<engine::Text> txt_mainDiamond;
  engine::Ref<engine::Text> txt_weaponType1;  // tab captions
  engine::Ref<engine::Text> txt_weaponType2;
  // Cost type 1 shows the coin, 2 the diamond, and any other value hides both.
  engine::Ref<engine::GameObject> obj_coinIcon;  // price currency
  engine::Ref<engine::GameObject> obj_diamondIcon;
  engine::Ref<engine::RectTransform> AnchorUI;  // kept clear of the unsafe area
  engine::Ref<engine::GameObject> obj_FreeWeapon;
  engine::Ref<engine::Text> txt_Free;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("rawImg_gun", rawImg_gun);
    f("btn_close", btn_close);
    f("eventHandler", eventHandler);
    // The one key that differs from its field name, by its capital letter; a rename of the field
    // must leave the key alone.
    f("ShopNode", shopNode);
    f("tog_tommy", tog_tommy);
    f("tog_sniper", tog_sniper);
    f("obj_tommy", obj_tommy);
    f("obj_sniper", obj_sniper);
    f("img_tommyIcon", img_tommyIcon);
    f("img_sniperIcon", img_sniperIcon);
    f("txt_weaponName", txt_weaponName);
    f("txt_weaponDamage", txt_weaponDamage);
    f("txt_weaponClip", txt_weaponClip);
    f("txt_weaponAccuracy", txt_weaponAccuracy);
    f("txt_weaponDamageValue", txt_weaponDamageValue);
    f("txt_weaponClipValue", txt_weaponClipValue);
    f("txt_weaponAccuracyValue", txt_weaponAccuracyValue);
    f("img_damageSlider", img_damageSlider);
    f("img_clipSlider", img_clipSlider);
    f("img_accuracySlider", img_accuracySlider);
    f("btn_buy", btn_buy);
    f("btn_equip", btn_equip);
    f("btn_equipped", btn_equipped);
    f("txt_buy", txt_buy);
    f("txt_buyCoin", txt_buyCoin);
    f("txt_equip", txt_equip);
    f("txt_equipped", txt_equipped);
    f("txt_mainCoin", txt_mainCoin);
    f("txt_mainDiamond", txt_mainDiamond);
    f("txt_weaponType1", txt_weaponType1);
    f("txt_weaponType2", txt_weaponType2);
    f("obj_coinIcon", obj_coinIcon);
    f("obj_diamondIcon", obj_diamondIcon);
    f("AnchorUI", AnchorUI);
    f("obj_FreeWeapon", obj_FreeWeapon);
    f("txt_Free", txt_Free);
  }
};

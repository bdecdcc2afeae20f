#pragma once
// The main menu's widgets: counters with their plus buttons, the upgrade
// items, the gold pool, the feature buttons and their red dots, the supply box,
// the air drop and the debug button. The currency flights, the tutorial and
// the supply boxes find their targets here too.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/levels/MainLvNode.h"
#include "meta/upgrades/AttributeItem.h"

class MainViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_physical;  // energy over 30
  engine::Ref<engine::Image> img_strenghtSlider;
  engine::Ref<engine::Animator> anim_strengh;  // trigger "scale"
  engine::Ref<engine::Button> btn_physicalAdd;
  engine::Ref<engine::Text> txt_coin;
  engine::Ref<engine::Animator> anim_coin;
  engine::Ref<engine::Button> btn_coinAdd;
  engine::Ref<engine::Text> txt_diamond;
  engine::Ref<engine::Animator> anim_diamond;
  engine::Ref<engine::Button> btn_DiamondAdd;
  std::vector<engine::Ref<AttributeItem>> attributeItems;  // fire power, then hit points
  engine::Ref<MainLvNode> mainNode;                        // the level map
  engine::Ref<engine::Image> img_fullImg;                  // gold pool
  engine::Ref<engine::Image> img_moveImg;
  engine::Ref<engine::Text> txt_onlineCoinCount;
  engine::Ref<engine::Button> btn_collectCoin;
  engine::Ref<engine::Button> btn_airDrop;
  engine::Ref<engine::Button> btn_Weapons;  // feature buttons that slide in when their feature opens
  engine::Ref<engine::Text> txt_Weapons;
  engine::Ref<engine::RectTransform> tran_Weapons;
  engine::Ref<engine::Button> btn_Task;
  engine::Ref<engine::Text> txt_Task;
  engine::Ref<engine::RectTransform> tran_Task;
  engine::Ref<engine::Button> btn_PiggyBank;
  engine::Ref<engine::Text> txt_PiggyBank;
  engine::Ref<engine::RectTransform> tran_PiggyBank;
  engine::Ref<engine::Button> btn_Sign;
  engine::Ref<engine::Text> txt_Sign;
  engine::Ref<engine::Button> btn_Shop;
  engine::Ref<engine::Text> txt_Shop;
  engine::Ref<engine::Button> btn_setting;
  engine::Ref<engine::Button> btn_Supply;  // supply box, inside its group
  engine::Ref<engine::RectTransform> tran_Supply;
  engine::Ref<engine::Text> txt_Supply;
  engine::Ref<engine::Text> txt_time;
  engine::Ref<engine::Animator> anim_supplise;  // int "state"
  engine::Ref<engine::GameObject> obj_adsSay;
  engine::Ref<engine::GameObject> obj_weaponShop;  // red dots
  engine::Ref<engine::GameObject> obj_taskTips;
  engine::Ref<engine::GameObject> obj_SignIn;
  engine::Ref<engine::GameObject> obj_mask;  // full-screen blocker
  engine::Ref<engine::Button> btn_GM;        // shown in test builds only

  void Reflect(engine::Fields& f) override {
    f("txt_physical", txt_physical);
    f("img_strenghtSlider", img_strenghtSlider);
    f("anim_strengh", anim_strengh);
    f("btn_physicalAdd", btn_physicalAdd);
    f("txt_coin", txt_coin);
    f("anim_coin", anim_coin);
    f("btn_coinAdd", btn_coinAdd);
    f("txt_diamond", txt_diamond);
    f("anim_diamond", anim_diamond);
    f("btn_DiamondAdd", btn_DiamondAdd);
    f("attributeItems", attributeItems);
    f("mainNode", mainNode);
    f("img_fullImg", img_fullImg);
    f("img_moveImg", img_moveImg);
    f("txt_onlineCoinCount", txt_onlineCoinCount);
    f("btn_collectCoin", btn_collectCoin);
    f("btn_airDrop", btn_airDrop);
    f("btn_Weapons", btn_Weapons);
    f("txt_Weapons", txt_Weapons);
    f("tran_Weapons", tran_Weapons);
    f("btn_Task", btn_Task);
    f("txt_Task", txt_Task);
    f("tran_Task", tran_Task);
    f("btn_PiggyBank", btn_PiggyBank);
    f("txt_PiggyBank", txt_PiggyBank);
    f("tran_PiggyBank", tran_PiggyBank);
    f("btn_Sign", btn_Sign);
    f("txt_Sign", txt_Sign);
    f("btn_Shop", btn_Shop);
    f("txt_Shop", txt_Shop);
    f("btn_setting", btn_setting);
    f("btn_Supply", btn_Supply);
    f("tran_Supply", tran_Supply);
    f("txt_Supply", txt_Supply);
    f("txt_time", txt_time);
    f("anim_supplise", anim_supplise);
    f("obj_adsSay", obj_adsSay);
    f("obj_weaponShop", obj_weaponShop);
    f("obj_taskTips", obj_taskTips);
    f("obj_SignIn", obj_SignIn);
    f("obj_mask", obj_mask);
    f("btn_GM", btn_GM);
  }
};

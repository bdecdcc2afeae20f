/*
 * Holds the references through which the mediator fills and drives the daily missions screen.
 * Reflect hands each one to the engine's field visitor under a string key, and the class has no
 * behaviour of its own.
 */
#pragma once
// The daily missions' widgets: the list with its row template, and the reward panel.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/missions/DailyMissionItem.h"

class DailyMissionViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Text> txt_refrashTime;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::RectTransform> tran_parent;   // the rows
  engine::Ref<DailyMissionItem> item;               // the row template
  engine::Ref<engine::GameObject> obj_secondPanel;  // the reward panel
  // Dismissing the panel is also a claim: the mediator answers this button by paying the reward at
  // factor 1.
  engine::Ref<engine::Button> btn_secondClose;
  engine::Ref<engine::Text> txt_taskReward;
  engine::Ref<engine::Text> txt_coinCount;
  engine::Ref<engine::Text> txt_ClaimX3;
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Button> btn_adsClaimX3;
  engine::Ref<engine::Text> txt_claim;
  engine::Ref<engine::RectTransform> tran_ads;

  // Each key repeats its member's name, so a widget added or renamed above needs its line here
  // changed with it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("txt_refrashTime", txt_refrashTime);
    f("btn_close", btn_close);
    f("tran_parent", tran_parent);
    f("item", item);
    f("obj_secondPanel", obj_secondPanel);
    f("btn_secondClose", btn_secondClose);
    f("txt_taskReward", txt_taskReward);
    f("txt_coinCount", txt_coinCount);
    f("txt_ClaimX3", txt_ClaimX3);
    f("img_icon", img_icon);
    f("btn_adsClaimX3", btn_adsClaimX3);
    f("txt_claim", txt_claim);
    f("tran_ads", tran_ads);
  }
};

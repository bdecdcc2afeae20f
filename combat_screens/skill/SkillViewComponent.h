#pragma once
// The battle-start skill offer's widgets. Each button sits in a parent object
// that is shown or hidden as a whole.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SkillViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn_Unlimited;  // unlimited ammunition for an ad
  engine::Ref<engine::Text> txt_Unlimited;
  engine::Ref<engine::Button> btn_UnlimitedFree;
  engine::Ref<engine::Text> txt_UnlimitedFree;
  engine::Ref<engine::Text> txt_unlimtDescri;
  engine::Ref<engine::Button> btn_Invincible;  // invincibility for an ad
  engine::Ref<engine::Text> txt_Invincible;
  engine::Ref<engine::Button> btn_InvincibleFree;
  engine::Ref<engine::Text> txt_InvincibleFree;
  engine::Ref<engine::Text> txt_InvincibleDescri;
  engine::Ref<engine::Button> btn_giveUp;
  engine::Ref<engine::Text> txt_giveUp;
  engine::Ref<engine::Text> txt_unline;  // "_" characters under the skip text

  void Reflect(engine::Fields& f) override {
    f("btn_Unlimited", btn_Unlimited);
    f("txt_Unlimited", txt_Unlimited);
    f("btn_UnlimitedFree", btn_UnlimitedFree);
    f("txt_UnlimitedFree", txt_UnlimitedFree);
    f("txt_unlimtDescri", txt_unlimtDescri);
    f("btn_Invincible", btn_Invincible);
    f("txt_Invincible", txt_Invincible);
    f("btn_InvincibleFree", btn_InvincibleFree);
    f("txt_InvincibleFree", txt_InvincibleFree);
    f("txt_InvincibleDescri", txt_InvincibleDescri);
    f("btn_giveUp", btn_giveUp);
    f("txt_giveUp", txt_giveUp);
    f("txt_unline", txt_unline);
  }
};

/*
 * Carries the references the unlock mediator writes through, each handed to the visitor in Reflect
 * under its own field name, so renaming a field means checking its key too.
 */
#pragma once
// The weapon-unlocked screen's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class WeaponUnlockViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Text> txt_name;
  engine::Ref<engine::Text> txt_power;
  engine::Ref<engine::Text> txt_powerValue;
  // Holds the OK caption; `btn_free` below closes the screen.
  engine::Ref<engine::Text> txt_free;
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::RawImage> rawImg_weaponIcon;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("txt_name", txt_name);
    f("txt_power", txt_power);
    f("txt_powerValue", txt_powerValue);
    f("txt_free", txt_free);
    f("btn_free", btn_free);
    f("rawImg_weaponIcon", rawImg_weaponIcon);
  }
};

#pragma once
// One level button of the chapter list: its number in the chapter, passed or
// locked, and the start of its level.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SelectItem : public engine::Behaviour {
 public:
  int Id = 0;  // position in the chapter, from 1, shown as the number
  int levelId = 0;
  int chapterId = 0;
  engine::Ref<engine::Text> txt_level;
  engine::Ref<engine::GameObject> obj_pass;
  engine::Ref<engine::GameObject> obj_lock;
  engine::Ref<engine::Button> btn_select;

  void Start() override;
  // Draws the button as passed and pressable, or locked, from the unlocked level now.
  void Init(int id, int lvId, int chapter);
  // Starts the level: nothing in a locked chapter or on a locked level; too
  // little energy opens the energy exchange with a toast.
  void ClickEnterGame();

  void Reflect(engine::Fields& f) override {
    f("txt_level", txt_level);
    f("obj_pass", obj_pass);
    f("obj_lock", obj_lock);
    f("btn_select", btn_select);
  }

 private:
  bool IsUnlocked() const;
};

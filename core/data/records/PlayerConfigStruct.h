#pragma once
// One player skin; the row position is the skin id.

#include <string>

#include "engine/core/Fields.h"

struct PlayerConfigStruct {
  int ID = 0;
  std::string SkinValue;  // body template name
  double DefenseValue = 0;
  double HealthValue = 0;  // base hit points
  double AttackValue = 0;
  std::string HandSkinValue;  // first-person hand template name

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("SkinValue", SkinValue);
    f("DefenseValue", DefenseValue);
    f("HealthValue", HealthValue);
    f("AttackValue", AttackValue);
    f("HandSkinValue", HandSkinValue);
  }
};

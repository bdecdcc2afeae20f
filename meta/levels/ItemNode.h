#pragma once
// One layout of a level-map cell: its five level buttons, the lowest first,
// and the images tinted with the cell's colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "meta/levels/LevelStateItem.h"

class ItemNode : public engine::Behaviour {
 public:
  static constexpr int kLevelsPerCell = 5;

  std::vector<engine::Ref<LevelStateItem>> LevelNode;
  std::vector<engine::Ref<engine::Image>> StateImg;

  void Reflect(engine::Fields& f) override {
    f("LevelNode", LevelNode);
    f("StateImg", StateImg);
  }
};

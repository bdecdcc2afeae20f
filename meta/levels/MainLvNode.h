#pragma once
// The level map: a vertical recycling list of cells of five levels each, the
// highest levels at the top and level 1 at the bottom, showing every unlocked
// level and the next 30 locked ones. Rebuilt on every main-menu
// initialisation, opening on the current level's cell.

#include <map>
#include <memory>
#include <optional>

#include "core/data/records/GunShopConfigStruct.h"
#include "core/ui/LoopScrollView.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/io/Template.h"
#include "meta/levels/LevelNodeData.h"

class MainLvNode : public engine::Behaviour {
 public:
  static constexpr int lockShowLevel = 30;  // locked levels shown beyond the current one
  static constexpr int kLevelsPerCell = 5;
  static constexpr float kCellPadding = 40;    // canvas units between cells
  static constexpr int kFirstRewardLevel = 2;  // level 2 always gives gun 10
  static constexpr int kFirstRewardGun = 10;

  engine::Ref<LoopScrollView> LoopScrollViewComponent;
  std::shared_ptr<engine::Template> itemTemplate;         // the cell
  int totalDataCount = 0;                                 // cells
  std::map<int, LevelNodeData> levelDataDic;              // by level - 1
  std::map<int, GunShopConfigStruct> unlockWeaponIdList;  // guns given for passing a level, by that level
  engine::Ref<engine::Transform> GuidueStartTran;         // level 1's button, for the tutorial

  // Rebuilds the entries and restarts the list on the current level's cell.
  void Init();
  // The list's fill callback for the cell at list index `index` (0 the top cell).
  void UpdateData(engine::GameObject* cell, int index);
  // World position of level 1's button; none while its cell is not on screen.
  std::optional<engine::Vector3> GetFirstStartPos() const;

  void Reflect(engine::Fields& f) override {
    f("LoopScrollViewComponent", LoopScrollViewComponent);
    f("itemTemplate", itemTemplate);
  }

 private:
  // The level-reward guns, once per run; a gun missing from the gun table is left off the map (logged).
  void BuildWeaponMap();
  // Whether `gunId` is a gun of the gun table; logs when it is not, or when it is not at row id - 1.
  static bool CheckRewardGun(int level, int gunId);

  bool _weaponMapBuilt = false;
  bool _firstRewardGunKnown = false;  // gun 10 is in the gun table
};

/*
 * Builds the data behind the level map and fills the cells that the recycling list hands over.
 * Init works out the cell count, writes an entry per level and starts the list, which calls back
 * into UpdateData; the entries must therefore exist before Show. List indices run from the top
 * while levels run from the bottom, so an index is mirrored between the two. GetFirstStartPos
 * depends on the button UpdateData remembered.
 */
#include "meta/levels/MainLvNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/GameJson.h"
#include "core/data/LevelConfigManager.h"
#include "core/data/TableLookups.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/MapNodeItem.h"
#include "meta/weaponshop/WeaponShopManager.h"

namespace {

// The screen rectangle a rect covers.
engine::Rect WorldRect(const engine::RectTransform& rect) {
  // Corner 0 serves as the origin and corner 2 as the one opposite, which gives the width and
  // height.
  auto corners = rect.GetWorldCorners();
  return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

}  // namespace

void MainLvNode::Init() {
  if (!LoopScrollViewComponent || !itemTemplate || !itemTemplate->root()) {
    engine::Debug::LogError("[MainLvNode] the level map lacks its list or its cell template");
    return;
  }
  const int a = LevelManager::Instance().GetLv();
  const int rows = static_cast<int>(GameJson::LevelConfigJson.size());
  // At level 7 of a longer table, 37 levels are wanted, which rounds up to 8 cells and 40 entries.
  // Once progress reaches the last row, no locked levels are added.
  const int shown = a < rows ? a + lockShowLevel : a;
  const int n = static_cast<int>(std::ceil(static_cast<float>(shown) / kLevelsPerCell));
  // The current level's cell counted from the bottom: levels 1 to 5 give 0, 6 to 10 give 1.
  const int d = (a - 1) / kLevelsPerCell;
  totalDataCount = n;
  if (!_weaponMapBuilt) BuildWeaponMap();

  levelDataDic.clear();
  for (int k = 0; k < kLevelsPerCell * n; ++k) {
    const int level = k + 1;
    const LevelConfigStruct& row = LevelConfigManager::Instance().GetSelectLvConfig(level);
    LevelNodeData entry{level, row.ChapterId, row.ColorId, -1, row};
    if (auto reward = unlockWeaponIdList.find(level); reward != unlockWeaponIdList.end())
      entry.unlockWeaponId = reward->second.GunID;
    // Runs after the table lookup so that the fixed gun wins over any shop row for the same level.
    if (level == kFirstRewardLevel && _firstRewardGunKnown) entry.unlockWeaponId = kFirstRewardGun;
    levelDataDic.emplace(k, entry);
  }

  // Cleared before the list restarts; UpdateData sets it again when it fills the cell holding
  // level 1.
  GuidueStartTran = nullptr;
  LoopScrollViewComponent->Show(
      n, itemTemplate->root(), [this](engine::GameObject* cell, int index) { UpdateData(cell, index); }, kCellPadding,
      std::max(0, n - 1 - d));

  // Bring the current level's place within its cell into view.
  engine::ScrollRect* scroll = LoopScrollViewComponent->scrollRect.get();
  // The level's place in its cell, from 0. At level 9 with 8 cells, f is 3 and a step is 1/40, so
  // the position rises by 2/40 = 0.05. Level 6 has f 0 and moves one step down; level 1 stays,
  // having no cell below it.
  const int f = (a - 1) % kLevelsPerCell;
  const float step = 1.0f / static_cast<float>(kLevelsPerCell * n);
  if (f >= 2) {
    scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() + (f - 1) * step);
  } else if (f == 0 && d >= 1) {
    scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() - step);
  }
}

void MainLvNode::BuildWeaponMap() {
  _weaponMapBuilt = true;
  _firstRewardGunKnown = CheckRewardGun(kFirstRewardLevel, kFirstRewardGun);
  for (const GunShopConfigStruct& row : GameJson::GunShopConfigJson) {
    if (row.GetType != WeaponShopManager::kGetByLevel || !CheckRewardGun(row.GetTimes, row.GunID)) continue;
    // emplace keeps the first row for a level; a later one is logged and dropped.
    if (!unlockWeaponIdList.emplace(row.GetTimes, row).second) {
      engine::Debug::LogError("GameJson: GunShopConfig gives two guns for passing level " +
                              std::to_string(row.GetTimes) + "; the map shows gun " +
                              std::to_string(unlockWeaponIdList.at(row.GetTimes).GunID));
    }
  }
}

bool MainLvNode::CheckRewardGun(int level, int gunId) {
  if (!TableLookups::GunById(gunId)) {
    engine::Debug::LogError("[MainLvNode] level " + std::to_string(level) + " gives gun " + std::to_string(gunId) +
                            ", which GunConfig lacks; the map shows no gun there");
    return false;
  }
  const auto& guns = GameJson::GunConfigJson;
  // A gun out of its place is still accepted, as lookups here go by id; the range tests must come
  // first to keep the index valid.
  if (gunId < 1 || gunId > static_cast<int>(guns.size()) || guns[gunId - 1].GunID != gunId) {
    engine::Debug::LogWarning("[MainLvNode] gun " + std::to_string(gunId) + " is not at row " + std::to_string(gunId) +
                              " of GunConfig; its icon is found by its id");
  }
  return true;
}

void MainLvNode::UpdateData(engine::GameObject* cell, int index) {
  auto* item = cell->GetComponent<MapNodeItem>();
  // With 8 cells, index 6 gives 5 * (8 - 1 - 6) = 5, so the cell holds keys 5 to 9, levels 6 to
  // 10.
  const int first = std::max(0, kLevelsPerCell * (totalDataCount - 1 - index));
  auto entry = levelDataDic.find(first);
  if (!item || entry == levelDataDic.end()) {
    engine::Debug::LogError("[MainLvNode] 关卡数据节点索引不存在:" + std::to_string(first));
    return;
  }
  const int layouts = static_cast<int>(item->StyleItemNode.size());
  // The cell's first entry decides layout and tint for all five levels; a chapter beyond the
  // layouts takes the last one.
  const int style = std::min(entry->second.StyleIndex, layouts);
  if (entry->second.StyleIndex < 1 || entry->second.ColorIndex < 1) {
    engine::Debug::LogError("GameJson: LevelConfig level " + std::to_string(entry->second.LevelIndex) +
                            " has ChapterId or ColorId below 1; the first layout and colour are used");
  }
  ItemNode* layout = item->SetItemNodeOpen(style - 1, entry->second.ColorIndex - 1);
  // Set on each fill, since a recycled cell may have been the top one before.
  if (item->CloudObj) item->CloudObj->SetActive(index == 0);
  if (!layout) return;
  for (int i = 0; i < kLevelsPerCell; ++i) {
    const int key = first + i;
    auto level = levelDataDic.find(key);
    if (level == levelDataDic.end() || i >= static_cast<int>(layout->LevelNode.size()) || !layout->LevelNode[i]) {
      engine::Debug::LogError("[MainLvNode] 关卡数据节点索引不存在:" + std::to_string(key));
      continue;
    }
    LevelStateItem& button = *layout->LevelNode[i];
    button.InitItemState(level->second);
    if (key == 0) GuidueStartTran = button.EnterBtn->transform();
  }
}

std::optional<engine::Vector3> MainLvNode::GetFirstStartPos() const {
  if (!GuidueStartTran || !GuidueStartTran->gameObject()->activeInHierarchy()) return std::nullopt;
  // A recycled cell may now show other levels on the button remembered for level 1.
  auto* button = GuidueStartTran->GetComponentInParent<LevelStateItem>();
  if (!button || button->curLevelNodeData.LevelIndex != 1) return std::nullopt;
  // The overlap test needs both rectangles; if either is unavailable, the position is returned
  // without it.
  auto* rect = dynamic_cast<engine::RectTransform*>(GuidueStartTran.get());
  auto* viewport = LoopScrollViewComponent ? LoopScrollViewComponent->scrollRect->viewport.get() : nullptr;
  if (rect && viewport && !WorldRect(*rect).Overlaps(WorldRect(*viewport))) return std::nullopt;
  return GuidueStartTran->position();
}

#pragma once
// A recycling list on a scroll view: only the cells one viewport can show,
// plus `cacheCount` spare, exist; as the content scrolls, cells that leave the
// range are hidden and queued, and reused for the rows coming in. The list is
// vertical (row 0 at the top) unless the scroll view scrolls only
// horizontally (row 0 at the left). Row i sits i × (cell length +
// `cellPadding`) from the start. Units are the canvas's.
//
//   list->Show(rows, cellTemplate, [this](GameObject* cell, int row) { Fill(cell, row); }, 40, firstRow);
//   list->ResetSize(rows, row);  // a new row count, or a jump to a row: every cell refilled
//
// Zero rows give an empty list; a start past the last row shows the last row;
// a cell with no length is logged and kept to one screenful.

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class LoopScrollView : public engine::Behaviour {
 public:
  using UpdateCellCallback = std::function<void(engine::GameObject* cell, int index)>;

  static constexpr int cacheCount = 2;          // spare cells beyond one viewport
  static constexpr int invalidStartIndex = -1;  // `startTempIndex` before the first use

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentRectTra;
  engine::Vector2 scrollRectSize;  // the scroll view's rect size
  engine::Vector2 cellSize;        // the cell template's rect size
  engine::Ref<engine::GameObject> prefabGo;
  UpdateCellCallback updateCellCB;
  float cellPadding = 0;  // gap between cells
  int dataCount = 0;
  int startIndex = 0;  // first visible row
  int startTempIndex = invalidStartIndex;
  int maxCount = 0;                                          // cells for one viewport, spares included
  int createCount = 0;                                       // min(dataCount, maxCount)
  std::vector<engine::Ref<engine::GameObject>> goList;       // cells in use
  std::vector<engine::Ref<engine::GameObject>> freeGoQueue;  // hidden cells, oldest first
  std::unordered_map<int, int> goIndexDic;                   // cell instance id to its row, -1 while free

  // Starts or restarts the list on the scroll view beside this component.
  // Replaces every value-changed listener of the scroll view with its own.
  void Show(int dataCount, engine::GameObject* prefabGo, UpdateCellCallback updateCellCB, float cellPadding,
            int startIndex);
  // Lays the list out again for `dataCount` rows with `initStartIndex` at the top, refilling every cell.
  void ResetSize(int dataCount, int initStartIndex);

  // The row a cell shows; -1 for a free cell or an object that is no cell of this list.
  int IndexOf(const engine::GameObject* cell) const;
  // The cell showing `index`, or null.
  engine::GameObject* CellAt(int index) const;
  bool isHorizontal() const { return horizontal_; }

  // Where row `index`'s top-left corner sits in the content.
  engine::Vector2 GetPosition(int index) const;
  // The content's size for the current row count: its cross size unchanged.
  engine::Vector2 GetContentSize() const;
  // The first row the content's position shows.
  int GetStartIndex() const;
  // The scroll view moved: recycles the rows that left and fills the ones that came in.
  void OnValueChanged(engine::Vector2 normalizedPosition);
  void LoopItemByStartIndex(int index);

 private:
  void CreateItem(int index);
  void RecoverItem(engine::GameObject* cell);
  engine::GameObject* TakeFreeCell();
  void DestroyCells();
  // Cell length plus padding along the scroll; 0 for a cell with no length.
  float Step() const;
  float Along(const engine::Vector2& v) const { return horizontal_ ? v.x : v.y; }

  bool horizontal_ = false;
};

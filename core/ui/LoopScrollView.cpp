/*
 * Shows a long list with a small pool of cells: goList holds those on show, freeGoQueue the hidden
 * ones, and goIndexDic maps a cell's instance id to its row. Show measures the view and the
 * template, hooks the scroll event and hands over to ResetSize, which sizes the content and fills
 * the first window. After that, a scroll event turns the content's position into a first row, and
 * LoopItemByStartIndex frees the cells outside the new window before filling its gaps.
 */
#include "core/ui/LoopScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/framework/KestleExtensions.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {
RectTransform* RectOf(const GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
}  // namespace

void LoopScrollView::Show(int count, GameObject* prefab, UpdateCellCallback updateCell, float padding, int start) {
  // Cells of the same template are kept for ResetSize to recycle; another template's go.
  if (prefabGo != prefab) DestroyCells();
  prefabGo = prefab;
  updateCellCB = std::move(updateCell);
  cellPadding = padding;
  startTempIndex = invalidStartIndex;

  scrollRect = GetComponent<engine::ScrollRect>();
  contentRectTra = scrollRect != nullptr ? scrollRect->content : nullptr;
  RectTransform* view = dynamic_cast<RectTransform*>(transform());
  RectTransform* cellRect = prefab ? RectOf(prefab) : nullptr;
  if (scrollRect == nullptr || contentRectTra == nullptr || !view || !cellRect) {
    engine::Debug::LogError("LoopScrollView " + name() + ": needs a scroll view with a content and a cell template " +
                            "with a RectTransform; the list stays empty");
    // A failed setup also clears the template, so ResetSize and a scroll listener left from an
    // earlier Show both return early.
    DestroyCells();
    prefabGo = nullptr;
    dataCount = createCount = maxCount = 0;
    return;
  }
  // Step and Along read this flag, so it is set before they are called; a view that scrolls both
  // ways counts as vertical.
  horizontal_ = scrollRect->horizontal && !scrollRect->vertical;
  scrollRectSize = view->rect().size();
  cellSize = cellRect->rect().size();
  float step = Step();
  if (step > 0) {
    // A view 500 long with a step of 100 gives 5 + 2 = 7 cells; a part step rounds up, so 520
    // gives 8.
    maxCount = static_cast<int>(std::ceil(Along(scrollRectSize) / step)) + cacheCount;
  } else {
    engine::Debug::LogWarning("LoopScrollView " + name() + ": cell template " + prefab->name() +
                              " has no length with its padding; every row sits at the start");
    maxCount = 1 + cacheCount;
  }

  RectTransform* content = contentRectTra.get();
  // The anchors stretch the content across the scroll and pin it to the start along it, so its
  // size delta along the scroll is its full length.
  if (horizontal_) {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
  } else {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
  }
  // Position 0 shows row 0 at the start of the view.
  content->SetPivot({0, 1});

  scrollRect->onValueChanged.RemoveAllListeners();
  scrollRect->onValueChanged.AddListener([this](Vector2 p) { OnValueChanged(p); });
  ResetSize(count, start);
}

void LoopScrollView::ResetSize(int count, int initStartIndex) {
  if (prefabGo == nullptr || contentRectTra == nullptr) {
    engine::Debug::LogWarning("LoopScrollView " + name() + ": ResetSize before a successful Show; ignored");
    return;
  }
  if (count < 0) {
    engine::Debug::LogWarning("LoopScrollView " + name() + ": row count " + std::to_string(count) + " read as 0");
    count = 0;
  }
  dataCount = count;
  contentRectTra->SetSizeDelta(GetContentSize());

  // Only the cells in use: a free cell queued twice would later show two rows at once.
  while (!goList.empty()) {
    GameObject* cell = goList.back().get();
    if (cell) {
      // RecoverItem erases the cell from goList, which is what lets this loop end.
      RecoverItem(cell);
    } else {
      goList.pop_back();
    }
  }

  createCount = std::min(dataCount, maxCount);
  // A list that shrank under a start past its end opens on its last row.
  int s = std::clamp(initStartIndex, 0, std::max(0, dataCount - 1));
  // CreateItem compares each row with this to choose the end of the sibling order, so it is set
  // before the fill.
  startTempIndex = s;
  // With s = 10, createCount = 7 and plenty of rows, this fills 10 to 18 and the next loop 9 down
  // to 2.
  for (int i = s, end = std::min(dataCount, s + createCount + 2); i < end; ++i) CreateItem(i);
  // Descending, because each cell before the start becomes the first sibling: 9, then 8, leaves 8
  // ahead of 9.
  for (int i = s - 1; i >= 0 && i >= s - (createCount + 1); --i) CreateItem(i);

  // Recorded before the content moves, so a change event at that position finds the start
  // unchanged.
  startIndex = s;
  contentRectTra->SetAnchoredPosition(-GetPosition(s));
}

int LoopScrollView::IndexOf(const GameObject* cell) const {
  if (!cell) return -1;
  auto it = goIndexDic.find(cell->GetInstanceID());
  return it == goIndexDic.end() ? -1 : it->second;
}

GameObject* LoopScrollView::CellAt(int index) const {
  for (const auto& cell : goList) {
    if (cell != nullptr && IndexOf(cell.get()) == index) return cell.get();
  }
  return nullptr;
}

float LoopScrollView::Step() const { return Along(cellSize) + cellPadding; }

Vector2 LoopScrollView::GetPosition(int index) const {
  float offset = Step() * static_cast<float>(index);
  // Canvas y grows upward, so with a step of 100 row 3 sits at (300, 0) or at (0, -300).
  return horizontal_ ? Vector2(offset, 0) : Vector2(0, -offset);
}

Vector2 LoopScrollView::GetContentSize() const {
  Vector2 size = contentRectTra != nullptr ? contentRectTra->sizeDelta() : Vector2::zero;
  // Ten cells of 90 with a padding of 10 need 900 + 90 = 990, as no gap follows the last.
  float length = dataCount > 0 ? Along(cellSize) * dataCount + cellPadding * (dataCount - 1) : 0;
  (horizontal_ ? size.x : size.y) = std::max(0.0f, length);
  return size;
}

int LoopScrollView::GetStartIndex() const {
  float step = Step();
  if (contentRectTra == nullptr || step <= 0) return 0;
  Vector2 p = contentRectTra->anchoredPosition();
  // An offset of 250 with a step of 100 gives row 2. Rounding down, not towards zero, makes a pull
  // past the start negative, which LoopItemByStartIndex ignores.
  return static_cast<int>(std::floor((horizontal_ ? -p.x : p.y) / step));
}

void LoopScrollView::OnValueChanged(Vector2) { LoopItemByStartIndex(GetStartIndex()); }

void LoopScrollView::LoopItemByStartIndex(int index) {
  if (index < 0 || index == startIndex || prefabGo == nullptr) return;
  startTempIndex = startIndex;
  startIndex = index;
  // One row is kept ahead of the first visible one: start 10 with createCount 7 keeps rows 9 to
  // 17.
  int lo = std::max(0, index - 1);
  int hi = startIndex + createCount;
  // Walks backwards because both the erase here and RecoverItem shorten goList on the way.
  for (std::size_t k = goList.size(); k-- > 0;) {
    GameObject* cell = goList[k].get();
    if (!cell) {
      goList.erase(goList.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    int shown = IndexOf(cell);
    if (shown < lo || shown > hi) RecoverItem(cell);
  }
  // Runs after the recycling, so freed cells are reused before new ones are instantiated. Rows
  // still on show keep their cells and are not refilled.
  for (int i = lo; i <= hi && i < dataCount; ++i) {
    if (!CellAt(i)) CreateItem(i);
  }
}

GameObject* LoopScrollView::TakeFreeCell() {
  while (!freeGoQueue.empty()) {
    GameObject* cell = freeGoQueue.front().get();
    freeGoQueue.erase(freeGoQueue.begin());
    if (cell) return cell;
  }
  return nullptr;
}

void LoopScrollView::CreateItem(int index) {
  GameObject* cell = TakeFreeCell();
  if (cell) {
    cell->SetActive(true);
  } else {
    cell = Object::Instantiate(prefabGo.get(), contentRectTra.get());
    KestleExtensions::SetTransformOrigin(cell->transform());
    RectTransform* rt = RectOf(cell);
    // GetPosition measures from the content's top left corner, so pivot and anchors are put there;
    // a recycled cell still has them.
    rt->SetPivot({0, 1});
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    cell->SetActive(true);
  }
  // The row and the goList entry are in place before the callback, so IndexOf and CellAt already
  // answer for this cell inside it.
  goIndexDic[cell->GetInstanceID()] = index;
  goList.emplace_back(cell);
  RectOf(cell)->SetAnchoredPosition(GetPosition(index));
  KestleExtensions::InvokeGracefully<GameObject*, int>(updateCellCB, cell, index);
  if (index < startTempIndex) {
    cell->transform()->SetAsFirstSibling();
  } else if (index > startTempIndex) {
    cell->transform()->SetAsLastSibling();
  }
}

void LoopScrollView::DestroyCells() {
  for (auto* list : {&goList, &freeGoQueue}) {
    for (const auto& cell : *list) {
      if (cell != nullptr) Destroy(cell.get());
    }
    list->clear();
  }
  goIndexDic.clear();
}

void LoopScrollView::RecoverItem(GameObject* cell) {
  cell->SetActive(false);
  auto it = std::find(goList.begin(), goList.end(), cell);
  if (it != goList.end()) goList.erase(it);
  freeGoQueue.emplace_back(cell);
  goIndexDic[cell->GetInstanceID()] = -1;
}

/*
 * Measures the pages in Init, then moves between them in two ways: pageTo jumps at once, while the
 * end of a drag picks a target that Update eases towards. Both go through SetPage for the index,
 * toggles and callbacks. A jump sets stopMove to cancel a running snap, and a drag's end clears it
 * to start one. Until Init has filled the position lists, neither selects a page.
 */
#include "core/ui/PageView.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

void PageView::Awake() { scrollRect_ = GetComponent<engine::ScrollRect>(); }

float PageView::Horizontal() const { return scrollRect_ != nullptr ? scrollRect_->horizontalNormalizedPosition() : 0; }

void PageView::Init() {
  togList.clear();
  if (toggleList != nullptr) {
    for (engine::Toggle* t : toggleList->gameObject()->GetComponentsInChildren<engine::Toggle>())
      togList.emplace_back(t);
  }
  posList.clear();
  obsPosList.clear();
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (content == nullptr || !own) return;
  float width = own->rect().width;
  int pages = content->childCount();
  content->SetSizeDelta({width * static_cast<float>(pages), own->rect().height});
  // Normalised position 1 is the end of the hidden width, not of the content: three pages of 100
  // hide 200, which gives 0, 0.5 and 1.
  float hidden = width * static_cast<float>(pages) - width;
  for (int i = 0; i < pages; ++i) {
    posList.push_back(hidden > 0 ? width * static_cast<float>(i) / hidden : 0);
    obsPosList.push_back(-width * static_cast<float>(i));
  }
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return;
  // A snap still running would carry the view away from the page asked for.
  stopMove = true;
  if (scrollRect_ != nullptr) scrollRect_->SetHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
  SetPage(index);
}

void PageView::pageTo(int index, float) {
  if (index < 0 || index >= static_cast<int>(obsPosList.size())) return;
  stopMove = true;
  if (content != nullptr) {
    engine::Vector2 p = content->anchoredPosition();
    content->SetAnchoredPosition({obsPosList[static_cast<std::size_t>(index)], p.y});
  }
  SetPage(index);
}

void PageView::SetPage(int index) {
  if (index != currentPageIndex) {
    // Stored before the callback, so a listener that reads it sees the new page.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
  }
  for (std::size_t i = 0; i < togList.size(); ++i) {
    if (togList[i] != nullptr) togList[i]->SetIsOn(static_cast<int>(i) == index);
  }
  if (DicIdAction) DicIdAction(index);
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  startDragHorizontal = Horizontal();
}

void PageView::OnEndDrag(engine::PointerEventData&) {
  isDrag = false;
  if (posList.empty()) return;
  float pos = Horizontal();
  // Carries the view on by a share of the drag's travel: from 0.2 to 0.3 with sensitivity 2, the
  // target is 0.5.
  float target = engine::Mathf::Clamp01(pos + (pos - startDragHorizontal) * sensitivity);
  int page = 0;
  for (std::size_t i = 1; i < posList.size(); ++i) {
    // Strictly less, so a tie keeps the earlier page.
    if (std::abs(posList[i] - target) < std::abs(posList[static_cast<std::size_t>(page)] - target)) {
      page = static_cast<int>(i);
    }
  }
  SetPage(page);
  targethorizontal = posList[static_cast<std::size_t>(page)];
  startTime = 0;
  stopMove = false;
}

void PageView::Update() {
  if (!isAutoMove || isDrag || stopMove || scrollRect_ == nullptr) return;
  startTime += engine::Time::deltaTime;
  float t = startTime * smooting;
  // Blends from the current position by a growing t, so each frame covers a larger share of what
  // is left; at t = 0.5 it halves the distance.
  scrollRect_->SetHorizontalNormalizedPosition(engine::Mathf::Lerp(Horizontal(), targethorizontal, t));
  if (t >= 1) stopMove = true;
}

void PageView::Reflect(engine::Fields& f) {
  f("content", content);
  f("toggleList", toggleList);
  f("isAutoMove", isAutoMove);
  f("sensitivity", sensitivity);
}

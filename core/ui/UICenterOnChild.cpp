/*
 * Maps pages to normalised scroll positions and eases the scroll view towards one of them.
 * InitPageArray fills items and pageArray; the navigation calls and a drag's end pick a page
 * through GoTo, which only records a target, and Update moves the view there frame by frame. While
 * isDrag is set, Update leaves the view alone. The subclasses supply the padding, the choice of
 * inactive pages and the callbacks.
 */
#include "core/ui/UICenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

void CenterOnChildPager::Awake() {
  if (scrollRect == nullptr) scrollRect = GetComponent<engine::ScrollRect>();
}

bool CenterOnChildPager::Vertical() const {
  return scrollRect != nullptr && !scrollRect->horizontal && scrollRect->vertical;
}

float CenterOnChildPager::Position() const {
  if (scrollRect == nullptr) return 0;
  return Vertical() ? scrollRect->verticalNormalizedPosition() : scrollRect->horizontalNormalizedPosition();
}

void CenterOnChildPager::InitPageArray() {
  if (UIGrid != nullptr) {
    for (engine::Transform* child : UIGrid->children()) {
      engine::GameObject* go = child->gameObject();
      if (!go->activeSelf()) continue;
      // Calling this again lists no child twice, but entries already listed stay even if now
      // inactive.
      if (std::find(items.begin(), items.end(), go) == items.end()) items.emplace_back(go);
    }
  }
  pageCount = std::max(0, static_cast<int>(items.size()) - PaddingChildren());
  pageArray.clear();
  for (int i = 0; i < pageCount; ++i) {
    // 5 pages lie at 0, 0.25, 0.5, 0.75 and 1; a single page would divide by zero.
    pageArray.push_back(pageCount > 1 ? static_cast<float>(i) / static_cast<float>(pageCount - 1) : 0);
  }
}

engine::GameObject* CenterOnChildPager::PageChild(int page) const {
  // With 2 padding children page 0 is items[1], after the leading one.
  int index = page + PaddingChildren() / 2;
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(index)].get();
}

// `page` must lie within 0 to pageCount - 1, as it indexes pageArray unchecked.
void CenterOnChildPager::GoTo(int page) {
  currentPage = page;
  targetPagePosition = pageArray[static_cast<std::size_t>(page)];
}

void CenterOnChildPager::ToLeft() {
  // A refresh may have left fewer pages than the one shown.
  if (currentPage > 0 && pageCount > 0) GoTo(std::min(currentPage - 1, pageCount - 1));
}

void CenterOnChildPager::ToRight() {
  if (currentPage + 1 < pageCount) GoTo(currentPage + 1);
}

void CenterOnChildPager::SetCurrentPageIndex(int index) {
  if (index < 0 || index >= pageCount) {
    engine::Debug::LogWarning(name() + ": no page " + std::to_string(index) + " of " + std::to_string(pageCount));
    return;
  }
  GoTo(index);
}

void CenterOnChildPager::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  OnDragStarted();
}

void CenterOnChildPager::OnEndDrag(engine::PointerEventData&) {
  isDrag = false;
  if (pageCount == 0) return;
  float pos = Position();
  int best = 0;
  for (int i = 1; i < pageCount; ++i) {
    if (!ChoosesInactivePages()) {
      engine::GameObject* child = PageChild(i);
      if (!child || !child->activeSelf()) continue;
    }
    float distance = std::abs(pageArray[static_cast<std::size_t>(i)] - pos);
    // Strictly nearer, so a tie keeps the lower page: with pages at 0, 0.5 and 1, position 0.7
    // picks page 1 and 0.25 picks page 0.
    if (distance < std::abs(pageArray[static_cast<std::size_t>(best)] - pos)) best = i;
  }
  GoTo(best);
  OnDragEnded();
}

void CenterOnChildPager::Update() {
  if (isDrag || scrollRect == nullptr) return;
  // Covers a share of the remaining way, so the glide slows down near the page: about 8 / 60 =
  // 0.13 of it per frame at 60 frames a second.
  float next = engine::Mathf::Lerp(Position(), targetPagePosition, scrollSpeed * engine::Time::deltaTime);
  if (Vertical()) {
    scrollRect->SetVerticalNormalizedPosition(next);
  } else {
    scrollRect->SetHorizontalNormalizedPosition(next);
  }
}

void CenterOnChildPager::Reflect(engine::Fields& f) {
  f("scrollSpeed", scrollSpeed);
  f("UIGrid", UIGrid);
  f("scrollRect", scrollRect);
}

void UICenterOnChildWithPage::Refresh() {
  // InitPageArray only adds, so the old entries have to go first.
  items.clear();
  InitPageArray();
}

void UICenterOnChildWithPage::OnDragStarted() {
  if (onBeginDrag) onBeginDrag();
}

void UICenterOnChildWithPage::OnDragEnded() {
  if (onEndDrag) onEndDrag();
}

engine::GameObject* UICenterOnChild::GetCenterChild() const { return PageChild(currentPage); }

void UICenterOnChild::OnDragEnded() {
  if (dragEndCallback) dragEndCallback();
}

#pragma once
// Snapping pagers over the children of `UIGrid`: after a drag the scroll
// view glides to the page nearest to where it stands, and ToLeft, ToRight
// and SetCurrentPageIndex glide to a page. The view scrolls horizontally, or
// vertically when it scrolls only that way. Page i of n sits at the
// normalised position i / (n - 1); a single page at 0.
//
// UICenterOnChildWithPage pages over every active child, builds its page
// list when it starts and on Refresh, skips inactive pages at a drag's end,
// and reports both ends of a drag. UICenterOnChild keeps the first and last
// child as end padding, builds its list only on InitPageArray, considers
// every page, and reports only a drag's end.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

class CenterOnChildPager : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  float scrollSpeed = 8;  // share of the way covered per second
  engine::Ref<engine::Transform> UIGrid;
  engine::Ref<engine::ScrollRect> scrollRect;  // the one beside it when unset
  std::vector<engine::Ref<engine::GameObject>> items;
  int pageCount = 0;
  std::vector<float> pageArray;  // normalised position of each page
  int currentPage = 0;
  float targetPagePosition = 0;
  bool isDrag = false;

  void ToLeft();
  void ToRight();
  // An index outside the pages is logged and ignored.
  void SetCurrentPageIndex(int index);
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageCount; }
  // Adds the active children of UIGrid not yet listed and measures the pages.
  void InitPageArray();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void Awake() override;
  void Update() override;
  void Reflect(engine::Fields& fields) override;

 protected:
  // Children of UIGrid that pad the ends and are no pages.
  virtual int PaddingChildren() const = 0;
  // Whether an inactive page may be chosen at a drag's end.
  virtual bool ChoosesInactivePages() const = 0;
  virtual void OnDragStarted() {}
  virtual void OnDragEnded() {}
  // The child showing page `page`.
  engine::GameObject* PageChild(int page) const;

 private:
  bool Vertical() const;
  float Position() const;
  void GoTo(int page);
};

class UICenterOnChildWithPage : public CenterOnChildPager {
 public:
  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;

  // Builds the page list again from the children now active.
  void Refresh();
  void Start() override { InitPageArray(); }

 protected:
  int PaddingChildren() const override { return 0; }
  bool ChoosesInactivePages() const override { return false; }
  void OnDragStarted() override;
  void OnDragEnded() override;
};

class UICenterOnChild : public CenterOnChildPager {
 public:
  std::function<void()> startCallback;  // never run
  std::function<void()> dragEndCallback;

  // The child of the current page, or null without pages.
  engine::GameObject* GetCenterChild() const;

 protected:
  int PaddingChildren() const override { return 2; }
  bool ChoosesInactivePages() const override { return true; }
  void OnDragEnded() override;
};

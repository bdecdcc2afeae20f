/*
 * Runs two paging components on a scroll view whose row holds one child per page, and checks which
 * page a drag or a call settles on. Both turn pages into normalised scroll positions from 0 to 1.
 * One lists its active children at start and again on Refresh; the other treats the end children
 * as padding and lists nothing until told to. The page index changes at once, while the row glides
 * there over later frames.
 */
#include "core/ui/UICenterOnChild.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::Vector2;

// A 600-wide view on a row of 600-wide children.
template <class Pager>
class Row {
 public:
  explicit Row(int children) {
    auto* view = ui.Add<engine::Image>("view", nullptr, {}, {600, 400});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia the row moves only by the drag itself and by the pager's glide.
    scroll->inertia = false;
    grid = ui.AddRect("grid", view->transform(), {}, {600.0f * children, 400});
    // Anchored and pivoted at its left edge, the row shows its first child at position 0 and
    // scrolls by 600 x (children - 1) at most.
    grid->SetAnchorMin({0, 0.5f});
    grid->SetAnchorMax({0, 0.5f});
    grid->SetPivot({0, 0.5f});
    grid->SetAnchoredPosition({0, 0});
    scroll->content = grid;
    for (int i = 0; i < children; ++i) ui.AddRect("child" + std::to_string(i), grid, {}, {600, 400});
    pager = view->gameObject()->AddComponent<Pager>();
    pager->UIGrid = grid;
  }
  // Drags `pixels` to the left and lets go.
  void Drag(float pixels) {
    // The short first move gets the drag going; `pixels` is measured from 520, where it ends.
    ui.events().ProcessDown({540, 960});
    ui.events().ProcessMove({520, 960});
    ui.events().ProcessMove({520 - pixels, 960});
    // A frame passes before the release, so the drag is let go with the row already moved.
    ui.Frame();
    ui.events().ProcessUp({520 - pixels, 960});
  }
  float Position() { return scroll->horizontalNormalizedPosition(); }
  engine::GameObject* Child(int i) const { return grid->GetChild(i)->gameObject(); }

  engine::testing::UiFixture ui;
  engine::ScrollRect* scroll;
  engine::RectTransform* grid;
  Pager* pager;
};

TEST(UICenterOnChildWithPage, PagesAreTheActiveChildrenListedAtStartAndOnRefresh) {
  Row<UICenterOnChildWithPage> r(4);
  r.Child(3)->SetActive(false);
  r.ui.Frame();
  EXPECT_EQ(r.pager->GetTotalPages(), 3);
  // Page i of n sits at i / (n - 1): three active children give 0, 1/2 and 1.
  EXPECT_EQ(r.pager->pageArray, (std::vector<float>{0, 0.5f, 1}));
  r.Child(3)->SetActive(true);
  // Activating a child does not change the list by itself; it needs this call.
  r.pager->Refresh();
  EXPECT_EQ(r.pager->GetTotalPages(), 4);
  for (int i = 1; i < 4; ++i) r.Child(i)->SetActive(false);
  r.pager->Refresh();
  EXPECT_EQ(r.pager->pageArray, std::vector<float>{0});  // one page: no division by zero
}

TEST(UICenterOnChildWithPage, ADragEndingNearAnInactivePageSnapsToTheNearestActiveOne) {
  Row<UICenterOnChildWithPage> r(4);  // pages at 0, 1/3, 2/3, 1 of 1800
  int begins = 0, ends = 0;
  r.pager->onBeginDrag = [&] { ++begins; };
  r.pager->onEndDrag = [&] { ++ends; };
  r.ui.Frame();
  // Switched off after the pages were listed and with no Refresh, so the list still has four
  // entries and the release has to skip this one.
  r.Child(2)->SetActive(false);
  // 1150 is 550 away from page 1 and 650 from page 3.
  r.Drag(1150);  // near page 2 (1200), nearer page 1 (600) than page 3 (1800)
  EXPECT_EQ(r.pager->GetCurrentPageIndex(), 1);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  r.ui.Run(2);
  EXPECT_NEAR(r.Position(), 1.0f / 3, 1e-3f);
}

TEST(UICenterOnChildWithPage, ToLeftToRightAndSetGlideToTheirPageWithinTheRow) {
  Row<UICenterOnChildWithPage> r(3);
  r.ui.Frame();
  r.pager->ToLeft();
  EXPECT_EQ(r.pager->GetCurrentPageIndex(), 0);
  r.pager->ToRight();
  r.pager->ToRight();
  r.pager->ToRight();
  EXPECT_EQ(r.pager->GetCurrentPageIndex(), 2);
  r.ui.Run(2);
  EXPECT_NEAR(r.Position(), 1, 1e-3f);
  r.pager->SetCurrentPageIndex(1);
  // Refused with a warning, and the glide to page 1 begun just before goes on undisturbed.
  r.pager->SetCurrentPageIndex(7);
  EXPECT_TRUE(r.ui.log.Contains("no page 7", engine::LogLevel::Warning));
  r.ui.Run(2);
  EXPECT_EQ(r.pager->GetCurrentPageIndex(), 1);
  EXPECT_NEAR(r.Position(), 0.5f, 1e-3f);
}

TEST(UICenterOnChild, EndChildrenPadTheRowAndThePagesAreBuiltOnlyWhenAsked) {
  Row<UICenterOnChild> r(5);  // padding, three pages, padding
  int starts = 0, ends = 0;
  r.pager->startCallback = [&] { ++starts; };
  r.pager->dragEndCallback = [&] { ++ends; };
  r.ui.Frame();
  EXPECT_EQ(r.pager->GetTotalPages(), 0);
  EXPECT_EQ(r.pager->GetCenterChild(), nullptr);
  r.pager->InitPageArray();
  EXPECT_EQ(r.pager->GetTotalPages(), 3);
  // Page i is child i + 1, because the first child is padding.
  EXPECT_EQ(r.pager->GetCenterChild(), r.Child(1));
  // Inactive pages count: a drag near page 2 takes it.
  r.Child(3)->SetActive(false);
  // 2390 / 2400 is about 0.996, and the nearest of the positions 0, 1/2 and 1 is the last.
  r.Drag(2390);  // 2400 is all of the row's hidden length: position 1
  EXPECT_EQ(r.pager->GetCurrentPageIndex(), 2);
  EXPECT_EQ(r.pager->GetCenterChild(), r.Child(3));
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(ends, 1);
}

}  // namespace

/*
 * Checks a horizontal pager that snaps to whole pages. Pager builds a scroll view with one toggle
 * per page, calls Init once everything is in place, and logs both callbacks. Tests then move it by
 * simulated drags or by pageTo, and compare the page index, the normalised position and the
 * toggles. The index is settled when a drag ends, while the position reaches the page only after
 * further frames.
 */
#include "core/ui/PageView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::Vector2;

// A 600-wide view on three pages: a page is 1200 / 2 = 0.5 of the
// normalised position, so page i sits at i / 2.
class Pager {
 public:
  explicit Pager(int pages = 3) {
    auto* view = ui.Add<engine::Image>("weapons", nullptr, {}, {600, 400});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    content = ui.AddRect("content", view->transform(), {}, {600, 400});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    // Anchoring and pivoting at the left edge makes x 0 on the first page and 600 lower on each
    // later one, whatever width Init gives the content.
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    for (int i = 0; i < pages; ++i) ui.AddRect("page", content, {}, {600, 400});
    auto* dots = ui.AddRect("dots", nullptr, {0, -400}, {300, 50});
    for (int i = 0; i < pages; ++i) toggles.push_back(ui.Add<engine::Toggle>("dot", dots));
    pager = view->gameObject()->AddComponent<PageView>();
    pager->content = content;
    pager->toggleList = dots;
    pager->isAutoMove = true;
    pager->OnPageChanged = [this](int page) { changes.push_back(page); };
    pager->DicIdAction = [this](int page) { actions.push_back(page); };
    // Init counts the content's children and the toggles, so it has to come after both are added.
    pager->Init();
  }

  // Drags the content `pixels` to the left (negative: to the right) and lets go.
  void Drag(float pixels) {
    Vector2 at(540, 960);
    ui.events().ProcessDown(at);
    at.x -= 20;  // past the threshold: the drag begins here
    ui.events().ProcessMove(at);
    for (int i = 1; i <= 4; ++i) {
      // The distance is measured from the point past the threshold, so the content moves by the
      // full amount asked for. It is split into four moves with a frame after each.
      ui.events().ProcessMove({at.x - pixels * static_cast<float>(i) / 4, at.y});
      ui.Frame();
    }
    ui.events().ProcessUp({at.x - pixels, at.y});
  }
  float Position() { return scroll->horizontalNormalizedPosition(); }
  std::vector<bool> TogglesOn() const {
    std::vector<bool> on;
    for (auto* t : toggles) on.push_back(t->isOn());
    return on;
  }

  engine::testing::UiFixture ui;
  engine::ScrollRect* scroll;
  engine::RectTransform* content;
  std::vector<engine::Toggle*> toggles;
  PageView* pager;
  std::vector<int> changes, actions;
};

TEST(PageView, InitMeasuresOnePagePerContentChild) {
  Pager p;
  EXPECT_EQ(p.pager->togList.size(), 3u);
  EXPECT_EQ(p.content->sizeDelta(), Vector2(1800, 400));
  EXPECT_EQ(p.pager->posList, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(p.pager->obsPosList, (std::vector<float>{0, -600, -1200}));
}

// With one page the content is as wide as the view, so the scroll range is 0 and a plain i /
// (pages - 1) would divide by zero. The NaN check guards against that reaching the position.
TEST(PageView, ASinglePageSitsAtZero) {
  Pager p(1);
  EXPECT_EQ(p.pager->posList, std::vector<float>{0});
  p.Drag(100);
  p.ui.Run(0.5f);
  EXPECT_EQ(p.pager->currentPageIndex, 0);
  EXPECT_FALSE(std::isnan(p.Position()));
}

struct DragCase {
  int fromPage;
  float pixels;
  float sensitivity;
  int page;
};

class PageViewDrag : public ::testing::TestWithParam<DragCase> {};

// Without sensitivity the nearest page wins: 200 pixels is 200 / 1200 = 0.17, nearer 0 than 0.5,
// while 400 is 0.33, nearer 0.5.
TEST_P(PageViewDrag, SnapsToThePageNearestWhereTheDragWasHeading) {
  const DragCase& c = GetParam();
  Pager p;
  p.pager->sensitivity = c.sensitivity;
  p.pager->pageTo(c.fromPage);
  p.Drag(c.pixels);
  EXPECT_EQ(p.pager->currentPageIndex, c.page);
  p.ui.Run(0.5f);
  EXPECT_NEAR(p.Position(), p.pager->posList[static_cast<std::size_t>(c.page)], 1e-3f);
  EXPECT_TRUE(p.pager->stopMove);
  std::vector<bool> on(3, false);
  on[static_cast<std::size_t>(c.page)] = true;
  EXPECT_EQ(p.TogglesOn(), on);
}

INSTANTIATE_TEST_SUITE_P(Drags, PageViewDrag,
                         ::testing::Values(DragCase{0, 200, 0, 0},     // a slow short drag falls back
                                           DragCase{0, 400, 0, 1},     // past halfway: the next page
                                           DragCase{0, 300, 0, 0},     // exactly between: the lower page
                                           DragCase{0, 200, 1, 1},     // a flick carries a short drag on
                                           DragCase{1, 400, 2, 2},     // and beyond the nearest, but not past the end
                                           DragCase{1, -500, 3, 0}));  // nor before the start

TEST(PageView, PageToJumpsAndReportsOnlyAChangedPage) {
  Pager p;
  p.pager->pageTo(1);
  EXPECT_FLOAT_EQ(p.Position(), 0.5f);
  p.pager->pageTo(1);
  EXPECT_EQ(p.changes, std::vector<int>{1});
  // DicIdAction runs for each valid request, even for the page already shown, whereas
  // OnPageChanged needs a real change. The out-of-range pages -1 and 3 trigger neither.
  EXPECT_EQ(p.actions, (std::vector<int>{1, 1}));
  EXPECT_EQ(p.TogglesOn(), (std::vector<bool>{false, true, false}));
  p.pager->pageTo(-1);
  p.pager->pageTo(3);
  EXPECT_EQ(p.actions.size(), 2u);
  p.pager->pageTo(2, 0);
  EXPECT_FLOAT_EQ(p.content->anchoredPosition().x, -1200);
  EXPECT_EQ(p.changes, (std::vector<int>{1, 2}));
}

TEST(PageView, AJumpDuringASnapStaysOnThePageAskedFor) {
  Pager p;
  p.Drag(400);  // snapping to page 1
  p.ui.Frame();
  // The jump has to end the running snap, which would otherwise go on pulling the content to 0.5.
  p.pager->pageTo(2);
  p.ui.Run(0.5f);
  EXPECT_FLOAT_EQ(p.Position(), 1);
  EXPECT_EQ(p.pager->currentPageIndex, 2);
}

TEST(PageView, WithoutAutoMoveTheDragEndSetsThePageButDoesNotSnap) {
  Pager p;
  p.pager->isAutoMove = false;
  p.Drag(400);
  p.ui.Run(0.5f);
  EXPECT_EQ(p.pager->currentPageIndex, 1);
  // With inertia off too, nothing moves the content after release, so it rests between pages
  // although the index already says 1.
  EXPECT_NEAR(p.Position(), 400.0f / 1200, 1e-3f);
}

}  // namespace

/*
 * Exercises a scrolling list that shows many rows with few cells, moving cells from rows that left
 * the view to rows that enter it. ListFixture builds the view, records which row each cell was
 * last filled with, and offers checks that compare those records with the list's own row index and
 * position. The tests open a list with Show, move it by setting the offset or by a real drag, or
 * restart it with ResetSize. Scrolling needs a frame to run before the cells are checked.
 */
#include "core/ui/LoopScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A view 1000 long on rows 200 long, 50 apart: 250 a row, so a viewport
// needs ceil(1000 / 250) + 2 = 6 cells.
constexpr float kView = 1000, kCell = 200, kPadding = 50, kStep = kCell + kPadding;
constexpr int kMaxCount = 6;

class ListFixture {
 public:
  explicit ListFixture(bool horizontal = false, float cellLength = kCell) : horizontal(horizontal) {
    Vector2 viewSize = horizontal ? Vector2(kView, 400) : Vector2(400, kView);
    auto* image = ui.Add<engine::Image>("list", nullptr, {}, viewSize);
    scroll = image->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    content = ui.AddRect("content", scroll->transform(), {}, {0, 0});
    scroll->content = content;
    list = scroll->gameObject()->AddComponent<LoopScrollView>();
    cellTemplate =
        ui.AddRect("cell", nullptr, {}, horizontal ? Vector2(cellLength, 400) : Vector2(400, cellLength))->gameObject();
    cellTemplate->AddComponent<engine::Image>();
    // The template is inactive, and ShownRows counts only active cells, so the list has to
    // activate the cells it uses.
    cellTemplate->SetActive(false);
  }

  void Show(int rows, int start = 0, float padding = kPadding) {
    list->Show(
        rows, cellTemplate,
        [this](GameObject* cell, int row) {
          filled[cell->GetInstanceID()] = row;
          ++fills;
          maxFilled = std::max(maxFilled, row);
        },
        padding, start);
  }

  // Content offset along the scroll, positive towards the end of the list.
  float Offset() const {
    // Later rows come in by moving the content left in a horizontal list and up in a vertical one,
    // hence the sign change for x only.
    Vector2 p = content->anchoredPosition();
    return horizontal ? -p.x : p.y;
  }
  void ScrollTo(float offset) {
    content->SetAnchoredPosition(horizontal ? Vector2(-offset, 0) : Vector2(0, offset));
    ui.Frame();
  }

  // Rows shown by active cells; fails on a row shown twice or a cell out of place.
  std::set<int> ShownRows() const {
    std::set<int> rows;
    for (engine::Transform* child : content->children()) {
      GameObject* cell = child->gameObject();
      if (!cell->activeSelf()) {
        EXPECT_EQ(list->IndexOf(cell), -1) << "a hidden cell still claims a row";
        continue;
      }
      int row = list->IndexOf(cell);
      EXPECT_TRUE(rows.insert(row).second) << "row " << row << " shown twice";
      // The list's index alone would not reveal a cell that moved to another row but kept its old
      // contents, so the recorded fill must agree. A cell that was never filled makes at() throw.
      EXPECT_EQ(filled.at(cell->GetInstanceID()), row) << "cell filled for another row";
      EXPECT_EQ(static_cast<RectTransform*>(child)->anchoredPosition(), list->GetPosition(row));
    }
    return rows;
  }
  // Every row the viewport shows at the current offset has its cell.
  void ExpectViewportCovered(int rows) const {
    std::set<int> shown = ShownRows();
    int first = std::max(0, static_cast<int>(std::floor(Offset() / kStep)));
    // The 1 taken off keeps out a row that starts exactly at the viewport's far edge: at offset 0,
    // 999 / 250 gives row 3, where 1000 / 250 would ask for row 4. At offset 540 the range is rows
    // 2 to 6.
    int last = std::min(rows - 1, static_cast<int>(std::floor((Offset() + kView - 1) / kStep)));
    for (int row = first; row <= last; ++row) EXPECT_TRUE(shown.count(row)) << "row " << row << " missing";
  }

  engine::testing::UiFixture ui;
  bool horizontal;
  engine::ScrollRect* scroll;
  RectTransform* content;
  LoopScrollView* list;
  GameObject* cellTemplate;
  std::map<int, int> filled;  // cell id to the row it was last filled with
  int fills = 0;
  int maxFilled = -1;
};

struct StartCase {
  int rows, start;
  int cells, first, last;  // cells made, and the rows they show
};

class LoopScrollViewStart : public ::testing::TestWithParam<StartCase> {};

// Start 50 gives 6 + 2 = 8 rows from 50 to 57 and 6 + 1 = 7 before them, 43 to 49, so 15 cells.
// Start 98 has only rows 98 and 99 left, plus 91 to 97, so 9.
TEST_P(LoopScrollViewStart, MakesCellsFromTheStartAndAFewBefore) {
  const StartCase& c = GetParam();
  ListFixture f;
  f.Show(c.rows, c.start);
  EXPECT_EQ(f.list->maxCount, kMaxCount);
  EXPECT_EQ(f.list->createCount, std::min(c.rows, kMaxCount));
  EXPECT_EQ(static_cast<int>(f.list->goList.size()), c.cells);
  std::set<int> shown = f.ShownRows();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(*shown.begin(), c.first);
  EXPECT_EQ(*shown.rbegin(), c.last);
  // No frame has run yet, and this matters for start 98: its offset of 24500 lies past 23950,
  // where the content's end meets the viewport's, so the scroll view would begin to pull it back.
  EXPECT_FLOAT_EQ(f.Offset(), kStep * static_cast<float>(c.start));
  // Padding lies only between rows, so 3 rows measure 3 * 200 + 2 * 50 = 700.
  EXPECT_FLOAT_EQ(f.horizontal ? f.content->sizeDelta().x : f.content->sizeDelta().y,
                  kCell * c.rows + kPadding * (c.rows - 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopScrollViewStart,
                         ::testing::Values(StartCase{3, 0, 3, 0, 2},        // fewer rows than a viewport: one cell each
                                           StartCase{100, 0, 8, 0, 7},      // createCount + 2 from the start
                                           StartCase{100, 50, 15, 43, 57},  // and createCount + 1 before it
                                           StartCase{100, 98, 9, 91, 99}));  // cut at the end

class LoopScrollViewSweep : public ::testing::TestWithParam<bool> {};

TEST_P(LoopScrollViewSweep, ScrollingForwardsAndBackShowsEveryRowOnceWithFewCells) {
  ListFixture f(GetParam());
  constexpr int kRows = 60;
  f.Show(kRows);
  // The furthest offset without overscroll: 250 * 60 less the missing last padding and one view is
  // 13950.
  const float end = kStep * kRows - kPadding - kView;
  std::set<int> cellsEverMade;
  auto sweep = [&](float from, float to, float by) {
    for (float offset = from; by > 0 ? offset <= to : offset >= to; offset += by) {
      f.ScrollTo(offset);
      f.ExpectViewportCovered(kRows);
      for (engine::Transform* child : f.content->children()) cellsEverMade.insert(child->GetInstanceID());
    }
  };
  // Neither 37 nor 53 divides the 250 step, so rows cross the edges at many different offsets, and
  // each move is shorter than a row.
  sweep(0, end, 37);
  sweep(end, 0, -53);
  // One start's worth of cells serves the whole list, both ways.
  EXPECT_LE(static_cast<int>(cellsEverMade.size()), kMaxCount + 2);
  EXPECT_GE(f.fills, 2 * kRows - 7);  // every row forwards, and again back from the last screen
  EXPECT_EQ(f.list->startIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, LoopScrollViewSweep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Horizontal" : "Vertical"; });

TEST(LoopScrollView, ADragBringsLaterRowsInAndTheCellThatLeftIsFreed) {
  ListFixture f;
  // Without inertia the content stops where the finger lets go, which makes the exact offset below
  // predictable.
  f.scroll->inertia = false;
  f.Show(100);
  GameObject* first = f.list->CellAt(0);
  ASSERT_NE(first, nullptr);
  f.ui.events().ProcessDown({540, 800});
  for (int i = 1; i <= 10; ++i) {
    f.ui.events().ProcessMove({540, 800 + 60.0f * i});
    f.ui.Frame();
  }
  f.ui.events().ProcessUp({540, 1400});
  f.ui.Frame();
  EXPECT_FLOAT_EQ(f.Offset(), 540);  // the finger's 600, less the first move that began the drag
  f.ExpectViewportCovered(100);
  EXPECT_EQ(f.list->CellAt(0), nullptr);
  // Row 0's cell went back to the queue and came in again as the next row below.
  EXPECT_TRUE(first->activeSelf());
  // Rows 0 to 7 had cells at the start, so the first row to need one is 8.
  EXPECT_EQ(f.list->IndexOf(first), 8);
}

TEST(LoopScrollView, ResetSizeJumpsToARowAndRefillsTheCells) {
  ListFixture f;
  f.Show(100);
  f.ScrollTo(10 * kStep);
  int fillsBefore = f.fills;
  f.list->ResetSize(100, 70);
  f.ui.Frame();
  EXPECT_EQ(f.list->startIndex, 70);
  EXPECT_FLOAT_EQ(f.Offset(), 70 * kStep);
  f.ExpectViewportCovered(100);
  // Equality means that each cell is filled once for the jump, with no second fill in the frame
  // that follows.
  EXPECT_EQ(f.fills - fillsBefore, static_cast<int>(f.list->goList.size()));
}

TEST(LoopScrollView, ResetSizeRecyclesOnlyTheCellsInUse) {
  ListFixture f;
  f.Show(100, 50);         // 15 cells
  f.ScrollTo(53 * kStep);  // 8 in use, 7 free
  ASSERT_FALSE(f.list->freeGoQueue.empty());
  // The second pass starts from the state the first reset left behind, so a cell queued twice or
  // lost by a reset would show up here.
  for (int pass = 0; pass < 2; ++pass) {
    f.list->ResetSize(100, 50);
    f.ui.Frame();
    std::set<int> queued;
    // A cell queued twice could be handed to two rows at once.
    for (const auto& cell : f.list->freeGoQueue) EXPECT_TRUE(queued.insert(cell->GetInstanceID()).second);
    f.ExpectViewportCovered(100);
    EXPECT_EQ(static_cast<int>(f.ShownRows().size()), 15);
  }
  EXPECT_EQ(f.content->childCount(), 15);
}

TEST(LoopScrollView, ShowAgainReusesTheCellsOfTheSameTemplate) {
  ListFixture f;
  f.Show(100, 30);
  int made = f.content->childCount();
  f.Show(100);
  // Opening at row 0 needs only 8 cells, so the other 7 of the first 15 must have been kept for
  // this third call.
  f.Show(100, 30);
  EXPECT_EQ(f.content->childCount(), made);
  EXPECT_EQ(static_cast<int>(f.ShownRows().size()), made);
}

TEST(LoopScrollView, ZeroRowsGiveAnEmptyList) {
  ListFixture f;
  // The start row lies outside the empty list, and the scrolls below go both ways, so neither
  // direction may ask for a row.
  f.Show(0, 3);
  EXPECT_TRUE(f.list->goList.empty());
  EXPECT_EQ(f.content->sizeDelta().y, 0);
  f.ScrollTo(400);
  f.ScrollTo(-200);
  EXPECT_EQ(f.fills, 0);
  EXPECT_EQ(f.content->childCount(), 0);
}

TEST(LoopScrollView, ARowCountThatShrinksUnderTheStartOpensOnTheLastRow) {
  ListFixture f;
  f.Show(100, 80);
  // Forgets the rows filled while there were 100, so that the later check sees only fills made
  // after the shrink.
  f.maxFilled = -1;
  f.list->ResetSize(30, 80);
  // Row 29 puts the offset at 7250, while 30 rows end at 6450, so the view is overscrolled until
  // it springs back.
  EXPECT_EQ(f.list->startIndex, 29);
  f.ui.Run(1);  // the view springs back over the new end
  std::set<int> shown = f.ShownRows();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(*shown.rbegin(), 29);
  EXPECT_LT(f.maxFilled, 30);
  f.ExpectViewportCovered(30);
}

TEST(LoopScrollView, CellsOfNoLengthAreLoggedAndKeptToOneScreenful) {
  ListFixture f(false, 0);
  // Length and padding are both 0, so the step is 0 and an offset cannot be divided into a row
  // number. The start index must stay 0 and the number of cells must stay bounded.
  f.Show(100, 0, 0);
  EXPECT_TRUE(f.ui.log.Contains("has no length", engine::LogLevel::Warning));
  EXPECT_EQ(f.list->GetStartIndex(), 0);
  f.ScrollTo(300);
  EXPECT_LE(f.content->childCount(), 1 + LoopScrollView::cacheCount + 2);
  EXPECT_EQ(f.list->startIndex, 0);
}

TEST(LoopScrollView, ShowWithoutACellTemplateLogsAndStaysEmpty) {
  ListFixture f;
  f.list->Show(10, nullptr, nullptr, 0, 0);
  EXPECT_TRUE(f.ui.log.Contains("cell template", engine::LogLevel::Error));
  // A reset after the refused Show must not try to build cells either.
  f.list->ResetSize(10, 0);
  EXPECT_EQ(f.content->childCount(), 0);
}

}  // namespace

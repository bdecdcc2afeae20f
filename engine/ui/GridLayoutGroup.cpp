/*
 * Lays children out in equal cells in four passes that share rectChildren() and the constraint
 * fields. The horizontal passes report a width and size the children; the vertical passes report a
 * height and place the children on both axes. With a flexible constraint the vertical passes read
 * the current rect, so the group's own width must be settled before they run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, so 7 children in lines of 3 need 3 lines. A `b` of zero or less gives `a`.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
  float step = cellSize[axis] + spacing[axis];
  if (step <= 0) return INT_MAX;
  // n cells have n - 1 gaps, so one extra spacing is added before dividing: 320 units with cells
  // of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell
  // that fits exactly.
  float room = rectTransform()->rect().size()[axis] - paddingAlong(axis) + spacing[axis];
  return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount);
  } else {
    // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum stays at 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto space = [&](int columns) { return paddingAlong(0) + (cellSize.x + spacing.x) * columns - spacing.x; };
  SetLayoutInputForAxis(space(minColumns), space(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    minRows = CeilDiv(count, FittingCells(0));
  }
  float space = paddingAlong(1) + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* child : rectChildren()) {
    // Sizes both axes but leaves every child at offset 0; SetLayoutVertical sets the real
    // positions.
    SetChildAlongAxis(*child, 0, 0, cellSize.x);
    SetChildAlongAxis(*child, 1, 0, cellSize.y);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  int count = static_cast<int>(rectChildren().size());
  // Without children the upper bound of the clamps below would be 0, under their lower bound of 1,
  // which std::clamp does not allow.
  if (count == 0) return;
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = CeilDiv(count, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = CeilDiv(count, rows);
  } else {
    columns = FittingCells(0);
    rows = FittingCells(1);
  }
  // Relies on the order of Corner: odd values are right, 2 and 3 are lower. LowerLeft is 2, giving
  // x 0 and y 1.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualColumns, actualRows;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Counts the cells really used, so that alignment acts on the occupied block: 2 children in 4
    // columns take 2 columns, and 5 children in 3 columns take at most 2 rows.
    actualColumns = std::clamp(columns, 1, count);
    actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = rows;
    actualRows = std::clamp(rows, 1, count);
    actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
  }
  Vector2 required(actualColumns * cellSize.x + (actualColumns - 1) * spacing.x,
                   actualRows * cellSize.y + (actualRows - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors within the occupied block, so from a right corner child 0 lands in the last column.
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

void GridLayoutGroup::Reflect(Fields& f) {
  LayoutGroup::Reflect(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("startCorner", startCorner);
  f("startAxis", startAxis);
  f("constraint", constraint);
  f("constraintCount", constraintCount);
}

}  // namespace engine

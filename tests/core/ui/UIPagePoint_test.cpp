/*
 * Checks that a row of page dots grows when more are asked for, hides what is spare and recolours
 * dots by index. Dots are kept between calls to OnInit, which also sets them back to the
 * unselected colour.
 */
#include "core/ui/UIPagePoint.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using engine::Color;

TEST(UIPagePoint, MakesDotsAsNeededAndHidesTheSpareOnes) {
  engine::testing::UiFixture ui;
  auto* row = ui.AddRect("dots", nullptr)->gameObject()->AddComponent<UIPagePoint>();
  // The template is itself a child of the row, and the row has just three children after
  // OnInit(3), so it serves as one of the dots.
  row->imgPoint = ui.Add<engine::Image>("dot", row->transform());
  const Color unselected = Color::FromBytes(169, 169, 169), selected = Color::FromBytes(255, 219, 50);

  row->OnInit(3);
  ASSERT_EQ(row->_list.size(), 3u);
  EXPECT_EQ(row->transform()->childCount(), 3);
  for (const auto& dot : row->_list) {
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    EXPECT_EQ(dot->color(), unselected);
  }
  row->SetSelectState(1, true);
  EXPECT_EQ(row->_list[1]->color(), selected);
  row->SetSelectState(1, false);
  EXPECT_EQ(row->_list[1]->color(), unselected);
  row->SetSelectState(3, true);  // no such dot

  // Selected just before it is hidden, so the later OnInit(4) shows that a reused dot does not
  // keep its old colour.
  row->SetSelectState(2, true);
  row->OnInit(2);
  EXPECT_EQ(row->_list.size(), 3u);
  EXPECT_FALSE(row->_list[2]->gameObject()->activeSelf());
  row->OnInit(4);
  EXPECT_EQ(row->_list.size(), 4u);
  for (const auto& dot : row->_list) EXPECT_EQ(dot->color(), unselected);
  EXPECT_TRUE(row->_list[2]->gameObject()->activeSelf());
}

}  // namespace

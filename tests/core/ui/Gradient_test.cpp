/*
 * Checks how Gradient recolours the vertices of the graphic it sits on, by reading the mesh after
 * a forced canvas rebuild. One test uses two lines of text, the other an image of zero height.
 */
#include "core/ui/Gradient.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;

TEST(Gradient, TheTopLineTakesTheTopColourAndTheBottomLineTheBottomColour) {
  engine::testing::UiFixture ui;
  auto* text = ui.Add<engine::Text>("label", nullptr, {}, {600, 300});
  text->SetFontSize(60);
  text->SetText("TOP\nLOW");
  // Green is neither end of the gradient, so a vertex still green was missed by the recolouring.
  text->SetColor(Color::green);
  auto* gradient = text->gameObject()->AddComponent<Gradient>();
  gradient->topColor = Color::red;
  gradient->bottomColor = Color::blue;
  text->SetVerticesDirty();
  engine::Canvas::ForceUpdateCanvases();

  const auto& vertices = text->mesh().vertices;
  ASSERT_FALSE(vertices.empty());
  auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                         [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
  EXPECT_EQ(high->color, Color::red);
  EXPECT_EQ(low->color, Color::blue);
  for (const auto& v : vertices) EXPECT_NE(v.color, Color::green);

  // Switching the component off must bring back the text's own colour, so the gradient may not
  // overwrite it for good.
  gradient->SetEnabled(false);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(text->mesh().vertices.front().color, Color::green);
}

TEST(Gradient, AMeshWithNoHeightTakesTheBottomColour) {
  engine::testing::UiFixture ui;
  // With every vertex at the same y there is no height to divide by, so a fixed colour is
  // expected.
  auto* image = ui.Add<engine::Image>("flat", nullptr, {}, {300, 0});
  auto* gradient = image->gameObject()->AddComponent<Gradient>();
  gradient->bottomColor = Color::blue;
  engine::Canvas::ForceUpdateCanvases();
  ASSERT_FALSE(image->mesh().vertices.empty());
  for (const auto& v : image->mesh().vertices) EXPECT_EQ(v.color, Color::blue);
}

}  // namespace

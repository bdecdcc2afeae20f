/*
 * Runs tweens on a text, an image, a canvas group and a slider side by side, and checks them
 * halfway and after the end.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

TEST(UiTweens, FadeColourFillAndValueReachTheirEnds) {
  UiFixture ui;
  auto* text = ui.Add<Text>("text");
  auto* image = ui.Add<Image>("image");
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  auto* slider = ui.Add<Image>("slider")->gameObject()->AddComponent<Slider>();
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  group->SetAlpha(0);
  image->SetFillAmount(0);

  // Linear easing makes the value 0.5 at 0.25 s; the tolerance below allows for frame steps.
  Tweens::Fade(text, 0, 0.5f).SetEase(Ease::Linear);
  Tweens::Color(image, Color::green, 0.5f);
  Tweens::Fade(group, 1, 0.5f).SetEase(Ease::Linear);
  Tweens::FillAmount(image, 2, 0.5f);
  Tweens::Value(slider, 1, 0.5f);
  ui.Run(0.25f);
  EXPECT_NEAR(text->color().a, 0.5f, 0.05f);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  // This makes 0.75 s in total, past the 0.5 s of the tweens, so the ends are exact.
  ui.Run(0.5f);
  EXPECT_EQ(text->color().a, 0);
  EXPECT_EQ(image->color(), Color::green);
  EXPECT_EQ(group->alpha(), 1);
  // The tween aimed at 2, but the fill amount stops at 1.
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(slider->value(), 1);
  EXPECT_GT(values.size(), 2u);
  EXPECT_EQ(values.back(), 1);

  Tweens::Fade(text, 1, 1);
  // Kill returns how many it stopped; the earlier fade has finished and does not count.
  EXPECT_EQ(Tweens::Kill(text), 1);
}

}  // namespace
}  // namespace engine

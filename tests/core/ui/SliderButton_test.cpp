/*
 * Checks a two-state switch whose slider and label follow SetState, either at once or with a short
 * slide. The state and the label change immediately even when the slider is still moving.
 */
#include "core/ui/SliderButton.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/UiFixture.h"

namespace {

class Switch : public ::testing::Test {
 protected:
  Switch() {
    button = ui.Add<engine::Image>("switch")->gameObject()->AddComponent<SliderButton>();
    button->sliderArea = ui.Add<engine::Slider>("slider", button->transform());
    button->txtContent = ui.Add<engine::Text>("label", button->transform());
    button->openContent = "On";
    button->offContent = "Off";
  }
  engine::testing::UiFixture ui;
  SliderButton* button;
};

TEST_F(Switch, SetsTheSliderAndTheLabelAtOnce) {
  button->SetState(true);
  EXPECT_TRUE(button->isOn);
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 1);
  EXPECT_EQ(button->txtContent->text(), "On");
  button->SetState(false);
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 0);
  EXPECT_EQ(button->txtContent->text(), "Off");
  button->txtContent = nullptr;  // the label is optional
  button->SetState(true);
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 1);
}

TEST_F(Switch, SlidesInATenthOfASecondOfRealTimeEvenWithTheGameStopped) {
  engine::Time::timeScale = 0;
  button->SetState(true, true);
  EXPECT_TRUE(button->isOn);
  EXPECT_EQ(button->txtContent->text(), "On");
  // Three frames must end inside the tenth of a second and seven beyond it, so this relies on
  // frames of roughly 1/60 second.
  ui.Frames(3);
  float midway = button->sliderArea->value();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  ui.Frames(4);
  // The time scale is global and would stay at 0 for later tests. A failed EXPECT does not leave
  // the test, so this line is still reached.
  engine::Time::timeScale = 1;
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 1);
}

TEST_F(Switch, TheLastStateSetWinsOverASlideStillRunning) {
  button->SetState(true, true);
  ui.Frames(2);
  // An immediate set must also cancel the slide, or the slider would carry on to 1.
  button->SetState(false);
  ui.Run(0.5f);
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 0);
  button->SetState(true, true);
  ui.Frames(2);
  button->SetState(false, true);
  ui.Run(0.5f);
  EXPECT_FLOAT_EQ(button->sliderArea->value(), 0);
}

}  // namespace

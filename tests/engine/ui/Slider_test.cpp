/*
 * Drives a 400-wide slider by setters and by pointer, and checks its value, its events and the
 * width of its fill. The rects below the slider stretch to their parents, so the fill's width
 * reads as a share of the track.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class Sliders : public ::testing::Test {
 protected:
  Sliders() {
    slider = ui.Add<Image>("slider", nullptr, {}, {400, 40})->gameObject()->AddComponent<Slider>();
    RectTransform* area = ui.AddRect("fillArea", slider->transform());
    area->StretchToParent();
    fill = ui.AddRect("fill", area);
    fill->StretchToParent();
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  UiFixture ui;
  Slider* slider;
  RectTransform* fill;
  std::vector<float> values;
};

TEST_F(Sliders, CodeThatSetsADifferentValueRaisesTheEvent) {
  // The value starts below the new minimum, so this moves it to 0.1 and raises the first event;
  // the repeated 0.5 raises none and 5 is cut to 2.
  slider->SetMinValue(0.1f);
  slider->SetMaxValue(2);
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(5);
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(values, (std::vector<float>{0.1f, 0.5f, 2}));
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_NEAR(slider->normalizedValue(), 0.9f / 1.9f, 1e-6f);
  EXPECT_NEAR(fill->rect().width, 400 * 0.9f / 1.9f, 1e-3f);
}

TEST_F(Sliders, PressingAndDraggingSetTheValueAlongTheTrack) {
  // The track spans x 340 to 740, so 640 is 300 / 400 along.
  ui.events().ProcessDown({540 + 100, 960});  // three quarters along
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  ui.events().ProcessMove({540 - 300, 960});  // past the left end
  EXPECT_FLOAT_EQ(slider->value(), 0);
  ui.events().ProcessUp({540 - 300, 960});
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(10);
  // Counted from the right, 640 is 0.25 along, or 2.5, which rounds to the even 2.
  ui.events().ProcessDown({540 + 100, 960});
  EXPECT_FLOAT_EQ(slider->value(), 2);  // 0.25 of 10, rounded
  EXPECT_NEAR(fill->rect().width, 80, 1e-3f);
}

}  // namespace
}  // namespace engine

/*
 * Checks a button that shows one of several images by index. The component reads its images and
 * initIndex when it wakes, so the fixture fills them in while the object is inactive and then
 * activates it.
 */
#include "core/ui/UIButtonWithMultiple.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

class UIButtonWithMultipleTest : public ::testing::Test {
 protected:
  // Three images, made inactive so that the component wakes when the object is activated.
  UIButtonWithMultiple* Make(int initIndex) {
    engine::Image* button = ui.Add<engine::Image>("btn");
    button->gameObject()->SetActive(false);
    auto* multiple = button->gameObject()->AddComponent<UIButtonWithMultiple>();
    for (int i = 0; i < 3; ++i) {
      images.push_back(ui.Add<engine::Image>("img" + std::to_string(i), button->transform()));
      multiple->imgContents.emplace_back(images.back());
    }
    multiple->initIndex = initIndex;
    // Activation has to come last: by the time Make returns, the initial image is already chosen.
    button->gameObject()->SetActive(true);
    return multiple;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (engine::Image* image : images) shown.push_back(image->gameObject()->activeSelf());
    return shown;
  }

  engine::testing::UiFixture ui;
  std::vector<engine::Image*> images;
};

TEST_F(UIButtonWithMultipleTest, ShowsOnlyTheInitialImageFromItsCreation) {
  Make(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(UIButtonWithMultipleTest, SetEnableSwitchesImagesAndTheCurrentIndexChangesNothing) {
  UIButtonWithMultiple* button = Make(0);
  images[2]->gameObject()->SetActive(true);  // some other code showed it
  button->SetEnable(0);
  // Index 0 is already current, so the call returns without touching any image and the third one
  // stays on.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
  button->SetEnable(1);
  // A switch hides the old image and shows the new one; it does not sweep over the rest, so the
  // third image is still on.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(button->initIndex, 1);
}

TEST_F(UIButtonWithMultipleTest, AnIndexOutsideTheImagesIsLoggedAndIgnored) {
  UIButtonWithMultiple* button = Make(0);
  button->SetEnable(5);
  EXPECT_TRUE(ui.log.Contains("UIButtonWithMultiple has no image 5", engine::LogLevel::Error));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  // initIndex also holds the current choice after SetEnable, and a refused index must leave it as
  // it was.
  EXPECT_EQ(button->initIndex, 0);
}

}  // namespace

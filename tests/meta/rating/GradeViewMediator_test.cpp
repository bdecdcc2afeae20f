/*
 * Drives the rating screen by taps, from opening it to the effects it leaves behind. Submitting is
 * checked in three places: the GradeManager flag, the URLs the application opened and the value
 * saved in the store. The other tests cover leaving without rating and the lighting of the stars.
 * The fixture puts the player at a level where the prompt is due, so a prompt that goes away was
 * ended by the rating.
 */
#include "meta/rating/GradeViewMediator.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "meta/levels/LevelManager.h"
#include "meta/rating/GradeManager.h"
#include "meta/rating/GradeView.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"
#include "tests/core/TablesFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

constexpr const char* kStore = "https://store.example/sandbag";

struct SubmitCase {
  const char* name;
  // An index into btnStars, so 3 is the fourth star and 2 the third.
  int star;  // -1: none picked
  const char* url;
  bool opensStore;
};

class RatingSubmit : public ::testing::TestWithParam<SubmitCase> {
 protected:
  RatingSubmit() {
    GradeManager::Instance().Init();
    TablesFixture::MakeLevels(20);
    LevelManager::Instance().LV = 6;  // a level of the prompt
  }
  GradeComponent& Open() { return s.Open<GradeView>("GRADE_VIEW_INIT"); }
  static GradeViewMediator& Mediator() { return *ScreenFixture::MediatorOf<GradeView>(); }

  StoreFixture store;
  ScreenFixture s;
  TablesFixture tables;
};

TEST_P(RatingSubmit, SubmittingMarksTheGameRatedAndOpensTheStoreOnlyForFourOrFiveStars) {
  const SubmitCase c = GetParam();
  // Without this precondition the check after submitting that the prompt is gone would prove
  // nothing.
  ASSERT_TRUE(GradeManager::Instance().IsPopView());
  GradeComponent& grade = Open();
  // Set after the screen is open, so the tap on submit reads this address.
  Mediator().storeUrl = c.url;
  if (c.star >= 0) MenuFlow::Tap(*grade.btnStars[c.star]);
  MenuFlow::Tap(*grade.submit);
  EXPECT_TRUE(GradeManager::Instance().HasGrade());
  EXPECT_FALSE(GradeManager::Instance().IsPopView());  // never due again
  EXPECT_FALSE(ScreenFixture::ViewOf<GradeView>()->IsShow);
  // Compares the whole list, so a second opening of the page would fail as well.
  EXPECT_EQ(engine::Application::openedUrls(),
            c.opensStore ? std::vector<std::string>{kStore} : std::vector<std::string>{});
  GradeManager::Instance().SaveDB();
  EXPECT_EQ(store.store().GetInt("hasGrade", 0), 1);  // never asked again
}

// A low rating still counts as rated: with three stars the store stays closed, yet the flag is set
// and saved.
INSTANTIATE_TEST_SUITE_P(Cases, RatingSubmit,
                         ::testing::Values(SubmitCase{"NoStarPickedIsFive", -1, kStore, true},
                                           SubmitCase{"FourStars", 3, kStore, true},
                                           SubmitCase{"ThreeStars", 2, kStore, false},
                                           SubmitCase{"NoStoreAddress", -1, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingSubmit, NotNowOnlyClosesSoThePromptCanComeBack) {
  GradeComponent& grade = Open();
  // An address is set so that the empty URL list below shows the button's doing and not a lack of
  // somewhere to go.
  Mediator().storeUrl = kStore;
  MenuFlow::Tap(*grade.notnow);
  EXPECT_FALSE(ScreenFixture::ViewOf<GradeView>()->IsShow);
  EXPECT_FALSE(GradeManager::Instance().HasGrade());
  EXPECT_TRUE(GradeManager::Instance().IsPopView());  // due again after the next battle here
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(RatingSubmit, AStarLightsItselfAndTheOnesBefore) {
  GradeComponent& grade = Open();
  MenuFlow::Tap(*grade.btnStars[1]);
  // Tapping index 1 lights images 0 and 1 and leaves 2 to 4 dark.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(grade.imgStars[i]->gameObject()->activeSelf(), i <= 1) << i;
}

}  // namespace

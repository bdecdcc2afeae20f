/*
 * Sends toast notifications through the application facade and follows the box, its text and its
 * opacity over game time. The mediator puts each text in a queue and plays them one after another;
 * the one being shown stays in the queue until it is done. Times given to RunTo count from the
 * start of the test's run, not from the previous call.
 */
#include "core/ui/TipViewMediator.h"

#include <gtest/gtest.h>

#include "core/ui/TipView.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class Toast : public ::testing::Test {
 protected:
  Toast() {
    UIViewManager::Instance().ShowView<TipView>();
    // The view may take some frames to appear, so the component is fetched only once the mediator
    // has one.
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<TipView>() != nullptr; }));
    tip = ScreenFixture::ViewOf<TipView>()->component.get();
  }

  void Send(const std::string& text, float seconds) {
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW", {text, seconds});
  }
  // Runs up to `seconds` of game time after the first send.
  void RunTo(float seconds) {
    // Half a frame of slack keeps the rounding of the summed frame times from adding or dropping a
    // frame. A time already reached runs nothing.
    while (elapsed_ + ScreenFixture::kFrame / 2 < seconds) {
      s.Frame();
      elapsed_ += ScreenFixture::kFrame;
    }
  }
  bool BoxActive() const { return tip->rectTranTip->gameObject()->activeSelf(); }
  float Alpha() const { return tip->canvasGroupTip->alpha(); }
  std::string Text() const { return tip->txtTip->text(); }
  const std::deque<std::string>& Queue() const {
    return std::static_pointer_cast<TipViewMediator>(
               ApplicationFacade::Instance().RetrieveMediator(TipViewMediator::NAME))
        ->queue();
  }

  ScreenFixture s;
  TipViewComponent* tip = nullptr;

 private:
  float elapsed_ = 0;
};

TEST_F(Toast, OneToastFadesInOverAQuarterHoldsHalfAndFadesOutOverTheLastQuarter) {
  EXPECT_FALSE(BoxActive());
  Send("Level locked", 2.0f);
  EXPECT_TRUE(BoxActive());
  EXPECT_EQ(Text(), "Level locked");
  EXPECT_EQ(Alpha(), 0);
  // For 2 s the fade in takes 0 to 0.5, the hold 0.5 to 1.5 and the fade out 1.5 to 2; the samples
  // fall inside each part.
  RunTo(0.25f);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  RunTo(0.55f);
  EXPECT_EQ(Alpha(), 1);
  RunTo(1.45f);
  EXPECT_EQ(Alpha(), 1);
  RunTo(1.75f);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  RunTo(2.1f);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(BoxActive());
  EXPECT_TRUE(Queue().empty());
}

TEST_F(Toast, ToastsSentTogetherFollowInOrderEachForTheFirstOnesDuration) {
  Send("one", 2.0f);
  Send("two", 5.0f);
  Send("three", 0.5f);
  // Counts the toast already on screen as well as the two waiting.
  EXPECT_EQ(Queue().size(), 3u);
  RunTo(1.0f);
  EXPECT_EQ(Text(), "one");
  // The slots are 0 to 2, 2 to 4 and 4 to 6 s, so this is the middle of the second.
  RunTo(3.0f);
  EXPECT_EQ(Text(), "two");
  EXPECT_TRUE(BoxActive());
  RunTo(5.0f);
  EXPECT_EQ(Text(), "three");
  EXPECT_TRUE(BoxActive());
  RunTo(5.3f);
  EXPECT_FLOAT_EQ(Alpha(), 1);  // still the first toast's two seconds, not its own half second
  RunTo(6.3f);
  EXPECT_FALSE(BoxActive());
}

TEST_F(Toast, AToastSentDuringAFadeOutWaitsForItAndStartsFromTransparent) {
  Send("first", 2.0f);
  // 1.7 s lies in the first toast's fade out, which runs from 1.5 to 2.
  RunTo(1.7f);
  Send("second", 2.0f);
  EXPECT_EQ(Text(), "first");
  RunTo(2.05f);
  EXPECT_EQ(Text(), "second");
  // Only about 0.05 s of the second toast's half-second fade has passed; had it taken over the old
  // opacity or skipped the fade, this would be higher.
  EXPECT_LT(Alpha(), 0.5f);
  RunTo(2.6f);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(Toast, AnEmptyOrMissingTextShowsNothing) {
  Send("", 2.0f);
  // Sent without a body, so the mediator has to cope with there being no text to read.
  ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW");
  EXPECT_TRUE(Queue().empty());
  EXPECT_FALSE(BoxActive());
}

}  // namespace

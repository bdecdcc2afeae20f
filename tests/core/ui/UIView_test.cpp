/*
 * Checks how screens are shown and hidden, first through the shared view manager with templates
 * that take some frames to load, then step by step on a view whose root is built by hand. In the
 * first group a request goes to the manager, the frame loop runs until the template is in, and a
 * probe mediator counts the notifications that result. The second group calls the view's own steps
 * directly and reads positions, parents and flags from its root. Both rely on static engine and
 * game state, so a test that changes such state has to put it back.
 */
#include "core/ui/UIView.h"

#include <gtest/gtest.h>

#include "support/RecordingAnalyzeSink.h"

#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/pause/PauseView.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/TipView.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "support/ScreenFixture.h"
#include "support/RecordingAnalyzeSink.h"

namespace {

using engine::LogLevel;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using screens::testing::ScreenFixture;

UIViewManager& Views() { return UIViewManager::Instance(); }

// A screen whose template the package does not have.
class MissingView;
// Defined before its view because the view's base class takes it as a template argument; holding
// the view by reference needs only the forward declaration.
class MissingViewMediator : public ScreenMediator<MissingView> {
 public:
  static constexpr const char* NAME = "MissingViewMediator";
  explicit MissingViewMediator(MissingView& view) : ScreenMediator(NAME, view) {}
};
class MissingView : public ScreenView<MissingView, TipViewComponent, MissingViewMediator> {
 public:
  static constexpr const char* NAME = "MissingView";
  // The part after the UI prefab folder in the asset name that the missing-template test expects
  // in the log.
  static constexpr const char* PATH = "MissingView.ui_missingview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};

// Never registered.
class StrayView : public MissingView {
 public:
  // Hides the name inherited from MissingView, and the log lines expected for this type read
  // StrayView.
  static constexpr const char* NAME = "StrayView";
};

// Null is a normal result: the delayed-show test expects it before the screen has come up, so
// check before dereferencing.
template <class T>
T* Registered() {
  return ScreenFixture::ViewOf<T>();
}

class ShowViewTest : public ::testing::Test {
 protected:
  ScreenFixture s;
  // Must stay below s, because members are initialized in declaration order and this initializer
  // calls into s.
  std::shared_ptr<screens::testing::ProbeMediator> probe = s.Probe({"PAUSE_VIEW_INIT", "CONTINUE_VIEW_INIT"});
  int pauseInits() const { return probe->Count("PAUSE_VIEW_INIT"); }
  // Runs frames until the screen exists and reports itself shown, and returns false if that does
  // not come about. The null check has to come first, as the condition is also evaluated before
  // the screen is there.
  bool PauseShown() {
    return s.RunUntil([] { return Registered<PauseView>() && Registered<PauseView>()->IsShow; });
  }
};

TEST_F(ShowViewTest, TwoShowsWhileLoadingSendOnlyTheFirstNotificationOnceTheTemplateArrives) {
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  EXPECT_EQ(pauseInits(), 0);  // the template is not in yet
  ASSERT_TRUE(PauseShown());
  // The extra frames give a wrongly queued second notification time to arrive before the count is
  // read.
  s.Frames(5);
  EXPECT_EQ(pauseInits(), 1);
}

TEST_F(ShowViewTest, AScreenAlreadyShownGetsNoNotificationAndIsNotSetUpAgain) {
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  ASSERT_TRUE(PauseShown());
  // Kept as a raw address for comparison only: a second setup would leave a different root in the
  // view.
  engine::GameObject* root = Registered<PauseView>()->Root.get();
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  s.Frames(2);
  EXPECT_EQ(pauseInits(), 1);
  EXPECT_EQ(Registered<PauseView>()->Root.get(), root);
}

TEST_F(ShowViewTest, EveryShowIsReportedAndOnlyARealHide) {
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  ASSERT_TRUE(PauseShown());
  // Created once the first show is complete, so the recorded list starts with the two repeated
  // shows. The second hide adds no entry, which leaves one close.
  RecordingAnalyzeSink analytics;
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  Views().HideView<PauseView>();
  Views().HideView<PauseView>();
  EXPECT_EQ(analytics.ListNames(), (std::vector<std::string>{"UIViewShow", "UIViewShow", "UIViewClose"}));
}

TEST_F(ShowViewTest, HidingAHiddenScreenDoesNothingAndShowingItAgainSendsTheNotificationAgain) {
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  ASSERT_TRUE(PauseShown());
  Views().HideView<PauseView>();
  Views().HideView<PauseView>();
  // Hiding keeps the root and only deactivates it.
  EXPECT_FALSE(Registered<PauseView>()->Root->activeSelf());
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  // Read without running a frame: with the template already loaded, the show completes inside the
  // call.
  EXPECT_EQ(pauseInits(), 2);
  EXPECT_TRUE(Registered<PauseView>()->Root->activeSelf());
}

TEST_F(ShowViewTest, EveryShowAndEveryHideOfAShownScreenIsReportedWithTheViewName) {
  // Created before the first show, so entry 0 is the show that had to load, entry 1 the repeated
  // one and entry 2 the close.
  RecordingAnalyzeSink sink;
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  ASSERT_TRUE(PauseShown());
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");  // already shown: still reported
  Views().HideView<PauseView>();
  Views().HideView<PauseView>();  // hidden: nothing

  ASSERT_EQ(sink.ListNames(), (std::vector<std::string>{"UIViewShow", "UIViewShow", "UIViewClose"}));
  // Compares the whole list, so a show carries the path as its single argument, while a close puts
  // the path last, after other arguments.
  EXPECT_EQ(sink.lists[0].args, std::vector<std::string>{"path@ui_pauseview"});
  EXPECT_EQ(sink.lists[2].args.back(), "path@ui_pauseview");
  EXPECT_GT(sink.lists[2].args.size(), 1u);  // the close carries the common set
}

TEST_F(ShowViewTest, HidingWhileTheTemplateLoadsDoesNothingAndTheScreenStillShows) {
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT");
  // The hide neither cancels the load nor is remembered for when the template arrives.
  Views().HideView<PauseView>();
  ASSERT_TRUE(PauseShown());
  s.Frames(2);
  EXPECT_EQ(pauseInits(), 1);
}

TEST_F(ShowViewTest, TheDelayedFormWaitsItsSecondsOfScaledTime) {
  Views().ShowView<ContinueView>("CONTINUE_VIEW_INIT", 1.0f, engine::Value());
  engine::Time::timeScale = 0;  // an open video stops it
  // Three seconds is well beyond the one-second delay, so a count of zero shows that the wait
  // follows scaled time.
  s.Run(3);
  EXPECT_EQ(probe->Count("CONTINUE_VIEW_INIT"), 0);
  engine::Time::timeScale = 1;
  // Only 0.9 of the 1.0 scaled seconds have passed here; the frozen three seconds counted for
  // nothing.
  s.Run(0.9f);
  EXPECT_EQ(probe->Count("CONTINUE_VIEW_INIT"), 0);
  EXPECT_EQ(Registered<ContinueView>(), nullptr);
  // Covers the last tenth of a second and also the frames the template needs to load.
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("CONTINUE_VIEW_INIT") > 0; }));
  EXPECT_TRUE(Registered<ContinueView>()->IsShow);
  EXPECT_EQ(probe->Count("CONTINUE_VIEW_INIT"), 1);
}

TEST_F(ShowViewTest, TheBodyTravelsWithTheNotification) {
  // A braced list becomes a body of several values, read by index through Bodys(); a single value,
  // as in the second show, is read through Body().
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT", {7, "x"});
  ASSERT_TRUE(PauseShown());
  const auto& n = probe->last.at("PAUSE_VIEW_INIT");
  EXPECT_EQ(n->Bodys()[0].AsInt(), 7);
  EXPECT_EQ(n->Bodys()[1].AsString(), "x");
  Views().HideView<PauseView>();
  Views().ShowView<PauseView>("PAUSE_VIEW_INIT", 5);
  EXPECT_EQ(probe->last.at("PAUSE_VIEW_INIT")->Body().AsInt(), 5);
}

TEST_F(ShowViewTest, AMissingTemplateIsLoggedAndALaterShowTriesAgain) {
  Views().RegisterView(std::make_unique<MissingView>());
  Views().ShowView<MissingView>("PAUSE_VIEW_INIT");
  ASSERT_TRUE(s.RunUntil([&] { return s.log.Contains("Screen template did not load: "); }));
  EXPECT_TRUE(s.log.Contains("Assets.Project.Prefabs.UI.MissingView.ui_missingview.prefab", LogLevel::Error));
  // Without this the second wait would be met at once by the message of the first attempt.
  s.log.Clear();
  Views().ShowView<MissingView>("PAUSE_VIEW_INIT");  // not stuck loading: asks again
  EXPECT_TRUE(s.RunUntil([&] { return s.log.Contains("Screen template did not load: "); }));
  EXPECT_EQ(pauseInits(), 0);
}

TEST_F(ShowViewTest, UnregisteredAndTwiceRegisteredScreensAreLogged) {
  Views().ShowView<StrayView>();
  EXPECT_TRUE(s.log.Contains("ShowView is null:StrayView", LogLevel::Error));
  s.log.Clear();
  Views().HideView<StrayView>();
  // Hiding an unknown screen logs the same text as showing one, so the log has to be cleared in
  // between.
  EXPECT_TRUE(s.log.Contains("ShowView is null:StrayView", LogLevel::Error));
  // PauseView is already registered when the test starts, so this one registration is enough to be
  // reported as a duplicate.
  Views().RegisterView(std::make_unique<PauseView>());
  EXPECT_TRUE(s.log.Contains("View register is contain:PauseView", LogLevel::Error));
}

// ---- the base's own steps, on a hand-made root

class BareView : public UIView {
 public:
  const char* ClassName() const override { return "BareView"; }
  using UIView::TakeComponent;
};

class UIViewTest : public ::testing::Test {
 protected:
  // Sets by hand the root, the name and the loaded flag, so that the view's steps can be called
  // with no template load. The name is the one that appears in the expected log messages.
  UIViewTest() {
    view.Root = engine::GameObject::Create("ui_bare", layer->transform());
    root = view.Root->AddComponent<RectTransform>();
    root->StretchToParent();
    background = engine::GameObject::Create(UIView::kBackgroundName, root)->AddComponent<RectTransform>();
    background->StretchToParent();
    // A second child makes the sibling checks meaningful: a background put back at the end would
    // have index 1 instead of 0.
    engine::GameObject::Create("content", root)->AddComponent<RectTransform>();
    view.viewName = "ui_bare";
    view.IsLoad = true;
  }
  // The flag is static and would otherwise carry over into later tests.
  ~UIViewTest() override { GameGlobalData::IsMatchTopScreen = false; }

  ScreenFixture s{false};
  // Initialized after the fixture and before the constructor body, which parents the root to it.
  // The fixed size gives the stretched children a real area.
  engine::GameObject* layer = [] {
    auto* go = engine::GameObject::Create("Layer");
    go->AddComponent<RectTransform>()->SetSizeDelta(Vector2(1080, 1920));
    return go;
  }();
  BareView view;
  RectTransform* root = nullptr;
  RectTransform* background = nullptr;
};

TEST_F(UIViewTest, AComponentWithUnsetWidgetsIsRefusedAndNamed) {
  // Added bare, so its widget fields are unset. The component is found, yet the result is null and
  // the message lists each unset field.
  view.Root->AddComponent<TipViewComponent>();
  EXPECT_EQ(view.TakeComponent<TipViewComponent>(), nullptr);
  EXPECT_TRUE(
      s.log.Contains("Screen ui_bare: TipViewComponent has no rectTranTip, canvasGroupTip, txtTip", LogLevel::Error));
  EXPECT_EQ(view.TakeComponent<engine::Image>(), nullptr);
  EXPECT_TRUE(s.log.Contains("Screen ui_bare: its root has no engine::Image", LogLevel::Error));
}

TEST_F(UIViewTest, TheAnimatedEntranceScalesInWithTheBackgroundHeldBehindThenRunsTheCallback) {
  view.IsNeedShowAnim = true;
  int called = 0;
  view.OnShow([&] { ++called; });
  EXPECT_TRUE(view.IsShow);
  // During the animation the background hangs on the layer, beside the root, so the root's scale
  // does not shrink it. Index 0 draws it behind its siblings.
  EXPECT_EQ(background->parent(), layer->transform());
  EXPECT_EQ(background->GetSiblingIndex(), 0);
  s.Frames(12);  // 0.2 s
  EXPECT_GT(root->localScale().x, 0.0f);
  EXPECT_EQ(called, 0);
  view.OnShow([&] { ++called; });  // already showing: dropped
  // Brings the total to 0.5 s, after which the entrance is over. The count is 1 and not 2 because
  // the second OnShow was dropped along with its callback.
  s.Run(0.3f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(root->localScale(), Vector3::one);
  EXPECT_EQ(background->parent(), root);
  EXPECT_EQ(background->GetSiblingIndex(), 0);
  EXPECT_EQ(background->localScale(), Vector3::one);
}

TEST_F(UIViewTest, TheTallScreenInsetMovesTheRootInAndTheBackgroundBackOut) {
  GameGlobalData::IsMatchTopScreen = true;
  view.OnInit();
  EXPECT_EQ(root->offsetMin(), Vector2(0, 14));
  EXPECT_EQ(root->offsetMax(), Vector2(0, -64));
  // The background is a child of the inset root, so it takes the opposite offsets to keep covering
  // the full layer: 14 - 14 = 0 at the bottom and -64 + 64 = 0 at the top.
  EXPECT_EQ(background->offsetMin(), Vector2(0, -14));
  EXPECT_EQ(background->offsetMax(), Vector2(0, 64));
}

TEST_F(UIViewTest, AnchorUISDKLowersTheTopEdgeByTheUnsafeHeight) {
  // Leaves a strip at the top of 1920 - 1840 = 80. The root starts with zero offsets, so its top
  // offset becomes exactly -80.
  engine::Screen::safeArea = engine::Rect(0, 0, 1080, 1840);
  UIView::AnchorUISDK(root);
  EXPECT_EQ(root->offsetMax(), Vector2(0, -80));
  engine::Screen::Set(1080, 1920);
}

TEST_F(UIViewTest, HidingDeactivatesTheRootOnlyWhenShown) {
  view.OnShow(nullptr);
  EXPECT_TRUE(view.IsShow);
  view.OnHide(nullptr);
  EXPECT_FALSE(view.Root->activeSelf());
  // Switched on behind the view's back, so that a second OnHide acting on the root would be
  // noticed.
  view.Root->SetActive(true);
  view.OnHide(nullptr);  // hidden already: leaves the root alone
  EXPECT_TRUE(view.Root->activeSelf());
}

}  // namespace

/*
 * Checks when the widget reports the end of an animation and what follows: the callback, the
 * destruction of its object, pausing, and which layer counts. The fixture builds an object with an
 * animator and a small two-layer controller, and the tests run engine time to just before and just
 * after the end of a state.
 */
#include "core/ui/AnimatorWidget.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// The Run() times in the tests rest on these lengths: Show ends after 1 second, Hide after 0.5 and
// Pulse after 2.
constexpr const char* kPop = R"({
  "format": "sandbag-animator", "version": 1,
  "layers": [{"name": "Base", "defaultState": "Show",
              "states": [{"name": "Show", "length": 1}, {"name": "Hide", "length": 0.5}]},
             {"name": "Glow", "states": [{"name": "Pulse", "length": 2}]}]
})";

class AnimatorWidgetTest : public ::testing::Test {
 protected:
  AnimatorWidget* Make(bool destroy) {
    go = engine::GameObject::Create("pop");
    go->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(kPop, "Pop"));
    auto* widget = go->AddComponent<AnimatorWidget>();
    widget->IsDestory = destroy;
    widget->SetCallback([this] { ++finished; });
    return widget;
  }
  engine::testing::EngineFixture e;
  engine::GameObject* go = nullptr;
  int finished = 0;
};

TEST_F(AnimatorWidgetTest, WithIsDestoryTheObjectGoesWhenItsStateEnds) {
  // The Ref compares equal to null once the object is destroyed; a raw pointer would be left
  // dangling.
  engine::Ref<engine::GameObject> pop = Make(true)->gameObject();
  e.Run(0.9f);
  EXPECT_NE(pop, nullptr);
  e.Run(0.2f);
  EXPECT_EQ(pop, nullptr);
  EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorWidgetTest, WithoutItOnlyTheCallbackRunsOnceUntilTheNextPlay) {
  auto* widget = Make(false);
  e.Run(1.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(widget->finished());
  e.Run(1);
  EXPECT_EQ(finished, 1);
  // A callback given with Play; it may play again from inside.
  int hides = 0;
  widget->Play("Hide", [&] {
    // The first Hide ends at about 0.5 s and starts another, which ends at about 1 s, so both fit
    // into the 1.5 s run. The second callback plays nothing, and the count stops at 2.
    if (++hides == 1) widget->Play("Hide", [&] { ++hides; });
  });
  EXPECT_FALSE(widget->finished());
  e.Run(1.5f);
  EXPECT_EQ(hides, 2);
  EXPECT_NE(engine::GameObject::Find("pop"), nullptr);
}

TEST_F(AnimatorWidgetTest, PauseHoldsTheAnimatorAndRecoverGoesOn) {
  auto* widget = Make(false);
  widget->Pause();
  e.Run(2);
  EXPECT_EQ(finished, 0);
  widget->Recover();
  // The paused 2 seconds do not count, so Show still needs its full second after Recover.
  e.Run(1.1f);
  EXPECT_EQ(finished, 1);
}

struct LayerCase {
  int asked, watched;
  bool logged;
};

class AnimatorWidgetLayer : public AnimatorWidgetTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(AnimatorWidgetLayer, AnUnknownLayerIsLoggedAndLayerZeroWatched) {
  auto* widget = Make(false);
  widget->AddStateInfo(GetParam().asked);
  EXPECT_EQ(widget->layerIndex(), GetParam().watched);
  EXPECT_EQ(e.log.Contains("动画层数错误：" + std::to_string(GetParam().asked), engine::LogLevel::Error),
            GetParam().logged);
}

// The controller has layers 0 and 1. An index above or below that range is logged as an error and
// falls back to layer 0.
INSTANTIATE_TEST_SUITE_P(Layers, AnimatorWidgetLayer,
                         ::testing::Values(LayerCase{1, 1, false}, LayerCase{5, 0, true}, LayerCase{-1, 0, true}));

TEST_F(AnimatorWidgetTest, TheWatchedLayerDecidesTheEnd) {
  auto* widget = Make(false);
  widget->AddStateInfo(1);  // "Pulse", 2 s
  // Show on layer 0 is over after 1 s, so silence at 1.5 s proves that layer 1 is watched. The
  // next 0.6 s bring the total to 2.1 s, past the end of Pulse.
  e.Run(1.5f);
  EXPECT_EQ(finished, 0);
  e.Run(0.6f);
  EXPECT_EQ(finished, 1);
}

}  // namespace

/*
 * Drives an Animator frame by frame through a small two-layer controller and reads its state after
 * each step. Calls such as Play, CrossFade and the parameter setters change what it plays, while
 * each frame advances the time and takes the declared transitions. Times are normalized: 1 is one
 * full pass of a state, and the value goes on growing past 1. Expected numbers follow from the
 * step length, the speeds and the state lengths in the controller text, so changing one of these
 * changes the others.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Frames of a quarter second keep the times exact.
constexpr float kStep = 0.25f;

// Idle lasts 2 s, Run 1 s, Fire 0.5 s and Dead 1.5 s. Only Idle and Run loop. The second layer has
// one state, which runs at speed 2, so its 1 s takes 0.5 s.
constexpr const char* kSoldier = R"({
  "format": "sandbag-animator", "version": 1,
  "parameters": [{"name": "State", "type": "int"}, {"name": "Aim", "type": "float", "default": 0.5},
                 {"name": "Armed", "type": "bool", "default": true}, {"name": "Pressed", "type": "trigger"}],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Run", "length": 1, "loop": true},
                {"name": "Fire", "length": 0.5}, {"name": "Dead", "length": 1.5}],
     "transitions": [
       {"from": "any", "to": "Dead", "conditions": [{"parameter": "State", "mode": "equals", "threshold": 4}]},
       {"from": "Idle", "to": "Run", "duration": 0.5,
        "conditions": [{"parameter": "State", "mode": "equals", "threshold": 1}]},
       {"from": "Idle", "to": "Fire", "conditions": [{"parameter": "Pressed", "mode": "if"}]},
       {"from": "Fire", "to": "Idle", "exitTime": 1}]},
    {"name": "Upper", "states": [{"name": "Aim", "length": 1, "speed": 2}]}]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    animator = GameObject::Create("soldier")->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kSoldier, "Soldier"));
  }
  // Returns a snapshot by value, so it is called again after each frame or change.
  AnimatorStateInfo Base() const { return animator->GetCurrentAnimatorStateInfo(0); }
  // Constructed before the constructor body runs, which creates the first game object.
  EngineFixture e;
  Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStatesWithDefaultParameters) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_TRUE(Base().IsName("Idle"));
  EXPECT_FLOAT_EQ(Base().length, 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Aim"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 0.5f);  // speed 2
  EXPECT_FLOAT_EQ(animator->GetFloat("Aim"), 0.5f);
  EXPECT_TRUE(animator->GetBool("Armed"));
  EXPECT_EQ(animator->GetInteger("State"), 0);
  // There is no layer 5; the answer is an empty info and not a failure.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(5).name.empty());
}

TEST_F(AnimatorTest, NormalizedTimeFollowsScaledTimeAndSpeed) {
  e.Frames(4, kStep);
  // Four steps make 1 s, half of Idle's 2 s.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 2);  // non-looping states count on
  animator->speed = 2;
  e.Frames(4, kStep);
  // At double speed another second counts as 2 s, one full pass of Idle: 0.5 + 1 = 1.5. Looping
  // does not wrap the value back below 1.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 1.5f);
  Time::timeScale = 0;
  e.Frames(4, kStep);
  EXPECT_FLOAT_EQ(Base().normalizedTime, 1.5f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  e.Frame(kStep);
  // The time scale is still 0 here, so only unscaled time can move it: 0.25 s at speed 2 is 0.5 s,
  // a quarter of Idle.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 1.75f);
}

TEST_F(AnimatorTest, CrossFadeIsATransitionUntilItsDurationHasPassed) {
  animator->CrossFade("Run", 0.25f);  // a quarter of Idle's 2 s: 0.5 s
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Base().IsName("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0);
  e.Frame(kStep);
  EXPECT_TRUE(animator->IsInTransition(0));
  // Both states advance during the fade, each by its own length: 0.25 / 2 = 0.125 for Idle and
  // 0.25 / 1 = 0.25 for Run.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.125f);
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);
  e.Frame(kStep);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Base().IsName("Run"));
  // Run keeps the time it gathered during the fade and does not start again at 0.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.5f);
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());
}

TEST_F(AnimatorTest, CrossFadeOfZeroDurationJumps) {
  animator->CrossFade("Dead", 0);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Base().IsName("Dead"));
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsTheTimeOfAStateAlreadyPlaying) {
  e.Frame(kStep);
  // Without a time, playing the current state leaves it where it is; the explicit 0 below restarts
  // it.
  animator->Play("Idle");
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.125f);
  animator->Play("Idle", 0, 0);
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0);
  animator->CrossFade("Run", 1);
  // Layer -1 means that the state is looked up by name across the layers. The jump also ends the
  // fade begun on the line before.
  animator->Play("Fire", -1, 0.5f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Base().IsName("Fire"));
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.5f);
  animator->Play("Aim", -1, 0.25f);  // found on the upper layer
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ParametersDriveTheDeclaredTransitions) {
  animator->SetInteger("State", 1);
  e.Frame(kStep);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
  // The declared duration of 0.5 is over after two steps of 0.25 s, so it counts in seconds,
  // whereas CrossFade takes a fraction of the current state's length.
  e.Frames(2, kStep);
  EXPECT_TRUE(Base().IsName("Run"));
  animator->SetInteger("State", 4);  // from any state, once: Dead does not restart itself
  e.Frames(2, kStep);
  EXPECT_TRUE(Base().IsName("Dead"));
  // The first of the two frames enters Dead and the second advances it by 0.25 s. The condition
  // still holds then, and a restart would have put the time back.
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.25f / 1.5f);
}

TEST_F(AnimatorTest, TriggerIsUsedUpAndExitTimeReturns) {
  animator->SetTrigger("Pressed");
  e.Frame(kStep);
  EXPECT_TRUE(Base().IsName("Fire"));
  // Two steps bring Fire to a normalized time of 1, which is its exit time.
  e.Frames(2, kStep);  // Fire lasts 0.5 s, then back to Idle by exit time
  EXPECT_TRUE(Base().IsName("Idle"));
  // Were the trigger still set, these frames would lead from Idle into Fire again.
  e.Frames(2, kStep);
  EXPECT_TRUE(Base().IsName("Idle"));  // the trigger fired once
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  animator->Play("Fly");
  animator->SetFloat("Speed", 1);
  // State is an int, so the float setter is refused and the value stays 0.
  animator->SetFloat("State", 1);
  EXPECT_TRUE(Base().IsName("Idle"));
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_TRUE(e.log.Contains("Animator.Play on soldier: state 'Fly' not found", LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("parameter 'Speed' does not exist", LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("parameter 'State' is a int, not a float", LogLevel::Warning));
}

TEST_F(AnimatorTest, DisablingPausesAndReactivatingStartsOver) {
  e.Frame(kStep);
  // Disabling the component only pauses it: the time stays at 0.125 and goes on from there.
  animator->SetEnabled(false);
  e.Frames(4, kStep);
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.125f);
  animator->SetEnabled(true);
  e.Frame(kStep);
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.25f);

  animator->Play("Dead");
  // No transition tests for 3, so the value itself starts nothing and only its reset is observed.
  animator->SetInteger("State", 3);
  // Deactivating the whole object differs from disabling the component: once active again, it is
  // back in the default state at time 0 with default parameters.
  animator->gameObject()->SetActive(false);
  animator->gameObject()->SetActive(true);
  EXPECT_TRUE(Base().IsName("Idle"));
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0);
  EXPECT_EQ(animator->GetInteger("State"), 0);
}

TEST_F(AnimatorTest, AnAnimatorLoadedInactiveIgnoresParametersUntilItWakes) {
  auto controller = AnimatorController::Parse(kSoldier, "Soldier");
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "box", "active": false,
    "components": [{"type": "Animator", "fields": {"controller": "Soldier"}}]}})",
                             "Box.prefab", [&](std::string_view) -> std::shared_ptr<Asset> { return controller; });
  ASSERT_NE(tpl, nullptr);
  auto* sleeping = Object::Instantiate(tpl->root())->GetComponent<Animator>();
  // The root is inactive in the template, so the Animator has not bound its parameters yet. Both
  // calls are dropped, not kept for later.
  sleeping->SetInteger("State", 1);
  sleeping->SetTrigger("Pressed");
  EXPECT_EQ(sleeping->GetInteger("State"), 0);
  EXPECT_TRUE(e.log.Contains("parameter 'State' is not bound yet", LogLevel::Warning));
  sleeping->gameObject()->SetActive(true);
  sleeping->SetInteger("State", 1);
  EXPECT_EQ(sleeping->GetInteger("State"), 1);
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
  // With no controller there are no layers, and queries for layer 0 give empty answers.
  auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
  e.Frame(kStep);
  EXPECT_EQ(bare->layerCount(), 0);
  EXPECT_FALSE(bare->IsInTransition(0));
  EXPECT_TRUE(bare->GetCurrentAnimatorStateInfo(0).name.empty());
}

}  // namespace
}  // namespace engine

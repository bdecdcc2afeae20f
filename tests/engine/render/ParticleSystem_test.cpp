/*
 * Drives one-second particle bursts through hand-stepped frames and checks their clock and their
 * playing, emitting, paused and stopped states. Most tests get their system from the fixture's
 * burst builder, change a setting or call a control method, then step time and read the state
 * back. Emission and particle life are separate spans, so a system can have stopped emitting and
 * still be alive.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Frames of a quarter second keep the times exact.
constexpr float kStep = 0.25f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A burst: emits for 1 s, its particles live 0.5 s.
  ParticleSystem* MakeBurst(const char* name, Transform* parent = nullptr) {
    // The object is switched off before the component is added, so the settings are in place when
    // the final SetActive(true) starts playback. Added to an active object, the system could start
    // before duration, loop and lifetime were set.
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 1;
    ps->main.loop = false;
    ps->main.startLifetime = 0.5f;
    go->SetActive(true);
    return ps;
  }
  EngineFixture e;
};

TEST_F(ParticleSystemTest, BurstPlaysOnActivationThenEndsWhenItsLastParticleDies) {
  ParticleSystem* ps = MakeBurst("hit");
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->isEmitting());
  e.Frames(4, kStep);  // 1 s: emission over, particles still alive
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 1);
  // The last particles are born by 1 s and live 0.5 s, so two more frames, to 1.5 s, see the end
  // of them.
  e.Frames(2, kStep);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingSystemGoesOnAndWrapsItsTime) {
  ParticleSystem* ps = MakeBurst("smoke");
  ps->main.loop = true;
  e.Frames(5, kStep);
  EXPECT_TRUE(ps->isEmitting());
  // Five frames make 1.25 s; less one full duration of 1 s, that leaves 0.25.
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesFinishClearEndsAtOnce) {
  ParticleSystem* ps = MakeBurst("blood");
  e.Frame(kStep);
  // Emission ends at 0.25 s, so the youngest particle dies by 0.75 s: still alive after the frame
  // to 0.5 s, gone after the next.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  e.Frame(kStep);
  EXPECT_TRUE(ps->IsAlive());
  e.Frame(kStep);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_FLOAT_EQ(ps->time(), 0);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopWithChildrenReachesSystemsBelow) {
  ParticleSystem* root = MakeBurst("explosion");
  ParticleSystem* child = MakeBurst("sparks", root->transform());
  // Passing false limits the stop to the root; the later call without an argument takes the
  // children along.
  root->Stop(false);
  EXPECT_TRUE(child->isEmitting());
  root->Stop();
  EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleSystemTest, ReactivationRestartsFromTheBeginning) {
  ParticleSystem* ps = MakeBurst("flash");
  e.Frames(2, kStep);
  ps->gameObject()->SetActive(false);
  EXPECT_TRUE(ps->isStopped());
  e.Frames(2, kStep);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_FLOAT_EQ(ps->time(), 0);
}

TEST_F(ParticleSystemTest, PauseHoldsTimeAndPlayResumes) {
  ParticleSystem* ps = MakeBurst("shell");
  e.Frame(kStep);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  e.Frames(3, kStep);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  // The clock stood at 0.25 when paused. The three paused frames add nothing, and Play goes on
  // from there instead of rewinding as it does after a stop.
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
}

TEST_F(ParticleSystemTest, AgesWithScaledTimeUnlessUnscaled) {
  ParticleSystem* scaled = MakeBurst("scaled");
  ParticleSystem* unscaled = MakeBurst("unscaled");
  unscaled->main.useUnscaledTime = true;
  Time::timeScale = 0;
  e.Frames(2, kStep);
  EXPECT_FLOAT_EQ(scaled->time(), 0);
  EXPECT_FLOAT_EQ(unscaled->time(), 0.5f);
}

TEST_F(ParticleSystemTest, HasARendererForItsSortingOrder) {
  ParticleSystem* ps = MakeBurst("order");
  ASSERT_NE(ps->renderer(), nullptr);
  ps->renderer()->sortingOrder += 3;
  EXPECT_EQ(ps->GetComponent<Renderer>()->sortingOrder, 3);
}

}  // namespace
}  // namespace engine

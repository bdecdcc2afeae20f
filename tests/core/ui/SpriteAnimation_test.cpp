/*
 * Builds a small sprite animation on a fresh object, runs the engine in short ticks and checks
 * which frame shows, when it changes and how often the end is reported. Make sets up the renderer
 * and the animation before any tick, so the first tick is the one that starts it. Record then
 * drives the engine and keeps just the changes, which the tests compare with frame names and
 * times. The renderer pointer and the completion count live in the fixture, so they span all
 * animations one test makes.
 */
#include "core/ui/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Sprite;

// Frames of 0.01 s, so a frame due every 0.05 s shows on the sixth frame after the last.
constexpr float kTick = 0.01f;

// The tests read two things left by Make: renderer, which points to the sprite renderer of the
// latest object made, and completions, which adds up over all animations and replays in a test.
class Flipbook : public ::testing::Test {
 protected:
  // T decides who steps the animation. With the default type the engine's frames are enough, while
  // a test that asks for SpriteAnimation calls OnUpdate itself after each frame.
  template <class T = SpriteUpdateAnimation>
  T* Make(int frameCount, int framerate, bool loop) {
    auto* go = engine::GameObject::Create("coin");
    renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* anim = go->AddComponent<T>();
    for (int i = 0; i < frameCount; ++i) anim->frames.push_back(std::make_shared<Sprite>("frame" + std::to_string(i)));
    anim->framerate = framerate;
    anim->loop = loop;
    if (framerate < 0) anim->frameIndex = frameCount - 1;  // a backwards run starts at the end
    anim->OnComplete([this] { ++completions; });
    return anim;
  }
  // The frame shown at each tick, with the tick's time, while anything changes.
  std::vector<std::pair<float, std::string>> Record(float seconds) {
    std::vector<std::pair<float, std::string>> shown;
    // Starts empty, so ticks before a sprite is set add no entry and the first entry is the first
    // real frame.
    std::string last;
    for (float t = 0; t < seconds; t += kTick) {
      e.Frame(kTick);
      std::string now = renderer->sprite ? renderer->sprite->name() : "";
      if (now != last) shown.emplace_back(engine::Time::realtimeSinceStartup, now);
      last = now;
    }
    return shown;
  }
  engine::testing::EngineFixture e;
  engine::SpriteRenderer* renderer = nullptr;
  int completions = 0;
};

struct RunCase {
  int framerate;
  std::vector<std::string> frames;  // in the order shown
};

class FlipbookRun : public Flipbook, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FlipbookRun, ShowsEachFrameAFrameTimeApartThenStopsAndReportsOnce) {
  auto* anim = Make(4, GetParam().framerate, false);
  auto shown = Record(1);
  // Fatal on purpose, because the loop below indexes both lists with the same i.
  ASSERT_EQ(shown.size(), GetParam().frames.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, GetParam().frames[i]);
    if (i > 0) {
      // With 0.01 s ticks a 0.05 s frame changes after 0.06 s, which is 0.01 off; the tolerance is
      // one tick plus a little for float rounding.
      EXPECT_NEAR(shown[i].first - shown[i - 1].first, 0.05f, kTick + 1e-4f);
    }
  }
  EXPECT_FALSE(anim->isPlaying());
  // Four frames are through in about a quarter of the second recorded, so a second report would
  // have had time to arrive.
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, FlipbookRun,
                         ::testing::Values(RunCase{20, {"frame0", "frame1", "frame2", "frame3"}},
                                           // backwards, and no faster than forwards
                                           RunCase{-20, {"frame3", "frame2", "frame1", "frame0"}}));

TEST_F(Flipbook, PlayAfterTheEndStartsAgainFromTheFirstFrame) {
  auto* anim = Make(4, 20, false);
  Record(1);
  ASSERT_EQ(renderer->sprite->name(), "frame3");
  anim->Play();
  // Checked without a tick in between: Play itself rewinds and puts the first sprite back.
  EXPECT_EQ(anim->frameIndex, 0);
  EXPECT_EQ(renderer->sprite->name(), "frame0");
  Record(1);
  EXPECT_EQ(completions, 2);
}

TEST_F(Flipbook, ALoopWrapsAndNeverCompletes) {
  auto* anim = Make(3, 20, true);
  auto shown = Record(0.5f);
  // Changes fall at about 0.01, 0.07, 0.13 and so on to 0.49 s, nine in all; the bound of eight
  // leaves room for rounding.
  EXPECT_GE(shown.size(), 8u);
  EXPECT_EQ(shown[3].second, "frame0");
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(Flipbook, PauseStopsItEvenWhileItsOwnerKeepsStepping) {
  auto* anim = Make<SpriteAnimation>(4, 20, true);
  e.Frame(kTick);  // started: frame 0
  anim->Pause();
  // 30 ticks are 0.3 s, six frame times at this rate, so a pause that merely slowed the animation
  // would show.
  for (int i = 0; i < 30; ++i) {
    e.Frame(kTick);
    anim->OnUpdate();
  }
  EXPECT_EQ(anim->frameIndex, 0);
  anim->Play();
  for (int i = 0; i < 6; ++i) {
    e.Frame(kTick);
    anim->OnUpdate();
  }
  EXPECT_EQ(anim->frameIndex, 1);
}

TEST_F(Flipbook, RealTimeRunsThroughAStoppedGameAndGameTimeDoesNot) {
  auto* real = Make(4, 20, true);
  // The next Make overwrites renderer, so the first object's renderer has to be kept here.
  auto* renderer0 = renderer;
  auto* game = Make(4, 20, true);
  game->ignoreTimeScale = false;
  e.Frame(kTick);
  // Stopped only after one tick, so both animations have already started and show frame 0.
  engine::Time::timeScale = 0;
  // 0.12 s of real time holds two changes, on the sixth and the twelfth tick, hence frame 2 below.
  for (int i = 0; i < 12; ++i) e.Frame(kTick);
  engine::Time::timeScale = 1;
  EXPECT_EQ(real->frameIndex, 2);
  EXPECT_EQ(game->frameIndex, 0);
  EXPECT_EQ(renderer0->sprite->name(), "frame2");
}

TEST_F(Flipbook, LengthIsFramesOverTheRate) {
  EXPECT_FLOAT_EQ(Make(10, 20, true)->GetAnimLength(), 0.5f);
  // The sign gives just the direction; the length uses the size of the rate, 10 / 20 = 0.5 s.
  EXPECT_FLOAT_EQ(Make(10, -20, true)->GetAnimLength(), 0.5f);
  auto* held = Make(10, 0, true);
  EXPECT_FLOAT_EQ(held->GetAnimLength(), 0);
  Record(0.5f);
  EXPECT_EQ(held->frameIndex, 0);  // a rate of 0 holds its frame
}

TEST_F(Flipbook, WithoutASpriteRendererItLogsAndStops) {
  auto* anim = engine::GameObject::Create("bare")->AddComponent<SpriteUpdateAnimation>();
  anim->frames.push_back(std::make_shared<Sprite>("only"));
  e.Frame(kTick);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(e.log.Contains("no SpriteRenderer", engine::LogLevel::Warning));
}

}  // namespace

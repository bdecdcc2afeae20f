/*
 * Checks object lifetime and the services that work at frame boundaries: delayed and cascading
 * destruction, pause and quit messages, work posted to the main thread, and the random number
 * ranges. Counter tallies the hooks it receives, and the Ref handles show when an object is gone,
 * since they compare equal to null from then on.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

class Counter : public Behaviour {
 public:
  int updates = 0, pauses = 0, quits = 0;
  std::function<void()> onUpdate;
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
  void OnApplicationQuit() override { ++quits; }
};

TEST(Objects, DelayedDestroyWaitsForGameTime) {
  EngineFixture e;
  GameObject* go = GameObject::Create("later");
  Ref<GameObject> ref(go);
  Object::Destroy(go, 0.5f);
  // 0.4 s is short of the 0.5 s delay; the further 0.2 s takes the total to 0.6 s and past it.
  e.Run(0.4f);
  EXPECT_NE(ref, nullptr);
  e.Run(0.2f);
  EXPECT_EQ(ref, nullptr);
}

TEST(Objects, DestroyingAComponentKeepsTheObject) {
  EngineFixture e;
  GameObject* go = GameObject::Create("host");
  Ref<Counter> counter(go->AddComponent<Counter>());
  Object::Destroy(counter.get());
  e.Frame();
  EXPECT_EQ(counter, nullptr);
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(e.engine().behaviourCount(), 0u);
}

TEST(Objects, DisabledOrDeactivatedDuringUpdateGetsNoMoreHooks) {
  EngineFixture e;
  auto* first = GameObject::Create("first")->AddComponent<Counter>();
  auto* second = GameObject::Create("second")->AddComponent<Counter>();
  auto* third = GameObject::Create("third")->AddComponent<Counter>();
  // The first behaviour updates before the other two, so both changes land while they are still
  // waiting for their turn in the same pass.
  first->onUpdate = [&] {
    second->SetEnabled(false);
    third->gameObject()->SetActive(false);
  };
  e.Frame();
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(third->updates, 0);
}

TEST(Objects, DestroyedChildrenGoWithTheirParent) {
  EngineFixture e;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Ref<Counter> onChild(child->AddComponent<Counter>());
  Object::Destroy(parent);
  e.Frame();
  EXPECT_EQ(onChild, nullptr);
  // The child was not destroyed by name; it goes with its parent, and its component goes with it.
  EXPECT_EQ(e.engine().objectCount(), 0u);
}

TEST(Objects, PauseAndQuitReachActiveBehaviours) {
  EngineFixture e;
  auto* active = GameObject::Create("a")->AddComponent<Counter>();
  auto* inactive = GameObject::Create("b")->AddComponent<Counter>();
  inactive->gameObject()->SetActive(false);
  e.engine().SetApplicationPaused(true);
  Application::Quit();
  e.Frame();
  EXPECT_TRUE(e.engine().quitDelivered());
  EXPECT_EQ(active->pauses, 1);
  EXPECT_EQ(active->quits, 1);
  EXPECT_EQ(inactive->pauses + inactive->quits, 0);
  // Taken after the quit frame, so the check below holds whether or not that frame still ran an
  // Update.
  int updates = active->updates;
  e.Frame();  // nothing runs after the quit
  EXPECT_EQ(active->updates, updates);
}

TEST(Objects, MainThreadQueueRunsPostsAtTheNextFrame) {
  EngineFixture e;
  int runs = 0;
  MainThreadQueue::Post([&] {
    ++runs;
    // Posted while the queue is being run, so it waits for the following frame and cannot keep the
    // current one going.
    MainThreadQueue::Post([&] { ++runs; });
  });
  EXPECT_EQ(runs, 0);
  e.Frame();
  EXPECT_EQ(runs, 1);
  e.Frame();
  EXPECT_EQ(runs, 2);
}

TEST(RandomTest, SeededSequenceRepeatsAndRangesHoldTheirBounds) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(Random::Range(0, 10));
    return values;
  };
  Random::InitState(7);
  auto first = draw();
  Random::InitState(7);
  EXPECT_EQ(draw(), first);
  // An empty or reversed range gives back its lower argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
  bool sawUpper = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    EXPECT_GE(v, 0);
    // The integer range leaves out its upper bound, while the float range below may reach it.
    EXPECT_LT(v, 3);
    float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    // 2 is the largest value that Range(0, 3) can give, so seeing it shows that the top of the
    // range is not cut short.
    sawUpper = sawUpper || v == 2;
  }
  EXPECT_TRUE(sawUpper);
}

}  // namespace
}  // namespace engine

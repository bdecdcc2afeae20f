#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

std::vector<std::string>* g_events = nullptr;

// Records every hook with its object's name.
class Probe : public Behaviour {
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  std::function<void(Probe*)> onUpdate;

 private:
  void Record(const char* hook) {
    if (g_events) g_events->push_back(name() + "." + hook);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  Lifecycle() { g_events = &events; }
  ~Lifecycle() override { g_events = nullptr; }
  std::vector<std::string> events;
  EngineFixture e;
};

TEST_F(Lifecycle, OrderOfFirstFrames) {
  GameObject::Create("a")->AddComponent<Probe>();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  events.clear();
  e.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, CreatedDuringUpdateStartsNextFrame) {
  auto* spawner = GameObject::Create("spawner")->AddComponent<Probe>();
  spawner->onUpdate = [](Probe* self) {
    GameObject::Create("child")->AddComponent<Probe>();
    self->onUpdate = nullptr;
  };
  e.Frame();
  events.clear();
  e.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate",
                                              "child.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndRefEmpties) {
  GameObject* go = GameObject::Create("victim");
  go->AddComponent<Probe>();
  Ref<GameObject> ref(go);
  e.Frame();
  events.clear();
  Object::Destroy(go);
  EXPECT_NE(ref, nullptr);
  e.Frame();
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(events,
            (std::vector<std::string>{"victim.Update", "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveParentHoldsChildHooksUntilActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>();
  EXPECT_TRUE(events.empty());
  e.Frame();
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, HookExceptionIsLoggedAndOthersRun) {
  auto* bad = GameObject::Create("bad")->AddComponent<Probe>();
  bad->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  GameObject::Create("good")->AddComponent<Probe>();
  e.Frames(2);
  EXPECT_TRUE(e.log.Contains("Exception in bad.Update: boom", LogLevel::Error));
  EXPECT_EQ(std::count(events.begin(), events.end(), "good.Update"), 2);
}

class Waiter : public Behaviour {
 public:
  int stage = 0;
  Coroutine Run() {
    stage = 1;
    co_await WaitForSeconds(1.0f);
    stage = 2;
    co_await WaitForSecondsRealtime(1.0f);
    stage = 3;
  }
};

TEST_F(Lifecycle, ScaledWaitsStopAtTimeScaleZeroRealtimeDoNot) {
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Run());
  EXPECT_EQ(w->stage, 1);
  Time::timeScale = 0;
  e.Run(2.0f);
  EXPECT_EQ(w->stage, 1);
  Time::timeScale = 1;
  e.Run(1.1f);
  EXPECT_EQ(w->stage, 2);
  Time::timeScale = 0;
  e.Run(1.1f);
  EXPECT_EQ(w->stage, 3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Sequencer : public Behaviour {
 public:
  std::vector<std::string> steps;
  bool flag = false;
  Coroutine Inner() {
    steps.push_back("inner start");
    co_await NextFrame();
    steps.push_back("inner end");
  }
  Coroutine Outer() {
    co_await Inner();
    steps.push_back("after inner");
    co_await WaitUntil([this] { return flag; });
    steps.push_back("flag");
    co_await EndOfFrame();
    steps.push_back("end of frame");
  }
  Coroutine Forever() {
    while (true) {
      steps.push_back("tick");
      co_await NextFrame();
    }
  }
  void LateUpdate() override { steps.push_back("late"); }
};

TEST(Coroutines, NestedWaitsRunInFrameOrder) {
  testing::EngineFixture e;
  auto* s = GameObject::Create("s")->AddComponent<Sequencer>();
  s->StartCoroutine(s->Outer());
  EXPECT_EQ(s->steps, (std::vector<std::string>{"inner start"}));
  e.Frame();
  EXPECT_EQ(s->steps, (std::vector<std::string>{"inner start", "inner end", "after inner", "late"}));
  s->steps.clear();
  s->flag = true;
  e.Frame();
  EXPECT_EQ(s->steps, (std::vector<std::string>{"flag", "late", "end of frame"}));
}

TEST(Coroutines, StopAndDeactivationEndRoutines) {
  testing::EngineFixture e;
  auto* s = GameObject::Create("s")->AddComponent<Sequencer>();
  CoroutineHandle handle = s->StartCoroutine(s->Forever());
  e.Frame();
  s->StopCoroutine(handle);
  s->steps.clear();
  e.Frames(3);
  EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "tick"), 0);
  s->StartCoroutine(s->Forever());
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  s->steps.clear();
  e.Frames(2);
  EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "tick"), 0);
  EXPECT_EQ(e.engine().coroutines().activeCount(), 0u);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->StartCoroutine(s->Forever()));
  EXPECT_TRUE(e.log.Contains("is inactive", LogLevel::Error));
}

}  // namespace
}  // namespace engine

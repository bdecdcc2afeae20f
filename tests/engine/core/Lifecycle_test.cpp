/*
 * Checks when the engine calls a behaviour's hooks and when it resumes coroutines, mostly by
 * comparing exact sequences of recorded strings. Probe writes "object.Hook" to the list behind
 * g_events, which the fixtures point at their own vector. The later tests use Actor, a Probe that
 * also changes another behaviour from inside a hook, to pin down what a change in the middle of a
 * pass does to the rest of that frame and to the next. Sequences depend on creation order, so the
 * order in which a test makes its objects matters.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Registry.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Null unless a fixture has set it. The fixtures clear it in their destructor bodies, before their
// engine member is torn down, so hooks that run during teardown are not recorded.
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

 protected:
  void Record(const char* hook) {
    // The name is read at the time of the call, so an object that has been renamed records under
    // its new name.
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
  // Awake and OnEnable run inside AddComponent on an active object; Start waits for the next
  // frame.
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
  // The child's Start comes ahead of the spawner's Update: pending starts are handled before the
  // update pass, which then goes in creation order.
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
  // Destroy only marks the object. It still gets this frame's Update and LateUpdate, and the
  // reference empties once the frame ends.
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
  // Even Awake is held back while a parent is inactive, and it runs together with OnEnable when
  // the parent is activated.
  EXPECT_TRUE(events.empty());
  e.Frame();
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, HookExceptionIsLoggedAndOthersRun) {
  auto* bad = GameObject::Create("bad")->AddComponent<Probe>();
  bad->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  // Made after "bad", so its Update comes after the throw and shows that the pass went on.
  GameObject::Create("good")->AddComponent<Probe>();
  e.Frames(2);
  EXPECT_TRUE(e.log.Contains("Exception in bad.Update: boom", LogLevel::Error));
  EXPECT_EQ(std::count(events.begin(), events.end(), "good.Update"), 2);
}

class Waiter : public Behaviour {
 public:
  int stage = 0;
  // Runs up to the first co_await inside StartCoroutine, which is why the stage is 1 before a
  // frame has passed.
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
  // Two seconds of frames at time scale 0 add no game time, so the 1 s scaled wait does not move.
  e.Run(2.0f);
  EXPECT_EQ(w->stage, 1);
  Time::timeScale = 1;
  // Slightly more than the 1 s wait, to allow for the frame length. It leaves the realtime wait at
  // most about 0.1 s in, so the stage is still 2.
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
  // Gives control back at NextFrame; Outer, which awaits it, goes on in the same frame in which
  // this finishes.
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
  // Has no end of its own, so it goes on until it is stopped or its object is deactivated.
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
  // The coroutine resumes ahead of LateUpdate. Inner finishes, Outer goes on at once and then
  // waits, since `flag` is still false.
  EXPECT_EQ(s->steps, (std::vector<std::string>{"inner start", "inner end", "after inner", "late"}));
  s->steps.clear();
  s->flag = true;
  e.Frame();
  // WaitUntil passes before LateUpdate, and EndOfFrame resumes after it, in the same frame.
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
  // StartCoroutine has already recorded one tick, which must not count against the frames below.
  s->steps.clear();
  e.Frames(2);
  // Deactivation ended the routine for good; activating the object again does not bring it back.
  EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "tick"), 0);
  EXPECT_EQ(e.engine().coroutines().activeCount(), 0u);
  s->gameObject()->SetActive(false);
  // Starting on an inactive object gives back a handle that tests false and logs an error.
  EXPECT_FALSE(s->StartCoroutine(s->Forever()));
  EXPECT_TRUE(e.log.Contains("is inactive", LogLevel::Error));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using testing::EngineFixture;

// What a behaviour does to the one made after it ("b") from inside a hook.
enum class Act {
  Enable,
  Disable,
  Activate,
  Deactivate,
  DestroyNow,
  // Both changes happen inside one hook, so the pass sees just the final state while OnDisable and
  // OnEnable still run.
  ToggleOffOn,
  ToggleOnOff,
  // Like ToggleOffOn, but through the active state of the object instead of the enabled state of
  // the behaviour.
  BlinkObject,
  // b stays active itself and stops because its new parent is inactive.
  HideUnderParent,
  BringOutOfParent,
};

// A Probe that also records FixedUpdate, and runs `act` once from the hook named `actIn`.
class Actor : public Probe {
 public:
  // Has to equal one of the hook names passed to RunAct; with another value the act does not run.
  std::string actIn;
  std::function<void()> act;
  void FixedUpdate() override {
    Record("FixedUpdate");
    RunAct("FixedUpdate");
  }
  void Start() override {
    Probe::Start();
    RunAct("Start");
  }
  void Update() override {
    Probe::Update();
    RunAct("Update");
  }
  void LateUpdate() override {
    Probe::LateUpdate();
    RunAct("LateUpdate");
  }

 private:
  // Called after the hook itself has been recorded. The "acts" entry marks the point of the
  // change, so hooks of b before and after it can be told apart.
  void RunAct(std::string_view hook) {
    if (hook != actIn || !act) return;
    if (g_events) g_events->push_back(name() + " acts");
    // Emptied before the call, so the act happens once even though the hook comes again in the
    // next frame.
    std::exchange(act, nullptr)();
  }
};

struct PassCase {
  const char* name;
  const char* actor;  // "a", made before b, or "c", made after it
  const char* hook;   // the hook it acts from
  Act act;
  bool targetStarted;              // b had a frame to start in before the act's frame
  std::vector<std::string> frame;  // b's hooks in the act's frame, around the act
  std::vector<std::string> next;   // b's hooks in the frame after
};

const std::vector<std::string> kSteady{"b.FixedUpdate", "b.Update", "b.LateUpdate"};
// Has no FixedUpdate, since b gets none in the frame in which it starts.
const std::vector<std::string> kFirst{"b.Start", "b.Update", "b.LateUpdate"};

// The outcome depends on whether the pass has gone by b yet. When a enables b from Update, b is
// still ahead and gets Update and LateUpdate in that frame; when c does it, the update pass is
// past b, so b gets LateUpdate alone. A b that has not started joins the same frame only if the
// change comes from an earlier Start; otherwise it waits for the next frame's start pass.
const PassCase kPassCases[] = {
    {"EnabledByAnEarlierUpdate", "a", "Update", Act::Enable, true,
     {"a acts", "b.OnEnable", "b.Update", "b.LateUpdate"}, kSteady},
    {"EnabledByALaterUpdate", "c", "Update", Act::Enable, true, {"c acts", "b.OnEnable", "b.LateUpdate"}, kSteady},
    {"EnabledForTheFirstTimeByAnUpdate", "a", "Update", Act::Enable, false, {"a acts", "b.OnEnable"}, kFirst},
    {"ActivatedByAnEarlierStart", "a", "Start", Act::Activate, false,
     {"a acts", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}, kSteady},
    {"ActivatedByALaterStart", "c", "Start", Act::Activate, false, {"c acts", "b.OnEnable"}, kFirst},
    {"DisabledByAnEarlierUpdate", "a", "Update", Act::Disable, true, {"b.FixedUpdate", "a acts", "b.OnDisable"}, {}},
    {"DisabledByALaterUpdate", "c", "Update", Act::Disable, true,
     {"b.FixedUpdate", "b.Update", "c acts", "b.OnDisable"}, {}},
    {"DeactivatedByAnEarlierLateUpdate", "a", "LateUpdate", Act::Deactivate, true,
     {"b.FixedUpdate", "b.Update", "a acts", "b.OnDisable"}, {}},
    {"DeactivatedByAnEarlierFixedUpdate", "a", "FixedUpdate", Act::Deactivate, true, {"a acts", "b.OnDisable"}, {}},
    {"EnabledByALaterFixedUpdate", "c", "FixedUpdate", Act::Enable, true,
     {"c acts", "b.OnEnable", "b.Update", "b.LateUpdate"}, kSteady},
    {"DestroyedByAnEarlierUpdate", "a", "Update", Act::DestroyNow, true,
     {"b.FixedUpdate", "a acts", "b.OnDisable", "b.OnDestroy"}, {}},
    {"ToggledOffAndOnByAnEarlierUpdate", "a", "Update", Act::ToggleOffOn, true,
     {"b.FixedUpdate", "a acts", "b.OnDisable", "b.OnEnable", "b.Update", "b.LateUpdate"}, kSteady},
    {"ToggledOnAndOffByAnEarlierUpdate", "a", "Update", Act::ToggleOnOff, true,
     {"a acts", "b.OnEnable", "b.OnDisable"}, {}},
    {"BlinkedByAnEarlierUpdate", "a", "Update", Act::BlinkObject, true,
     {"b.FixedUpdate", "a acts", "b.OnDisable", "b.OnEnable", "b.Update", "b.LateUpdate"}, kSteady},
    {"HiddenUnderAParentByAnEarlierUpdate", "a", "Update", Act::HideUnderParent, true,
     {"b.FixedUpdate", "a acts", "b.OnDisable"}, {}},
    {"BroughtOutOfAHiddenParentByAnEarlierUpdate", "a", "Update", Act::BringOutOfParent, true,
     {"a acts", "b.OnEnable", "b.Update", "b.LateUpdate"}, kSteady},
};

class ChangedDuringAPass : public ::testing::TestWithParam<PassCase> {
 protected:
  static constexpr float kStep = 0.02f;  // one fixed step a frame

  ChangedDuringAPass() { g_events = &events; }
  ~ChangedDuringAPass() override { g_events = nullptr; }

  // b's hooks and the act in one frame.
  std::vector<std::string> FrameOfTarget() {
    // Drops what was recorded during setup, such as Awake and the hooks of the warm-up frame.
    events.clear();
    e.Frame(kStep);
    std::vector<std::string> out;
    // The hooks of a and c are left out, but the "acts" entry is kept whichever of them made it.
    std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                 [](const std::string& event) { return event.starts_with("b.") || event.ends_with(" acts"); });
    return out;
  }

  std::vector<std::string> events;
  EngineFixture e;
};

TEST_P(ChangedDuringAPass, RunsFromWhereTheCursorMeetsIt) {
  const PassCase& c = GetParam();
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* a = GameObject::Create("a")->AddComponent<Actor>();
  auto* b = GameObject::Create("b")->AddComponent<Actor>();
  auto* last = GameObject::Create("c")->AddComponent<Actor>();
  GameObject* target = b->gameObject();
  // b waits disabled, inactive or hidden where the act brings it back.
  auto prepare = [&] {
    if (c.act == Act::Enable || c.act == Act::ToggleOnOff) b->SetEnabled(false);
    if (c.act == Act::Activate) target->SetActive(false);
    if (c.act == Act::BringOutOfParent) target->transform()->SetParent(hidden->transform(), false);
  };
  // Set aside before the first frame, b has not started when the act comes; set aside after it, b
  // has had its Start.
  if (!c.targetStarted) prepare();
  // An actor's Start comes in its first frame, so the Start cases must not spend that frame here.
  // The other cases use it to get the starts out of the way.
  if (std::string_view(c.hook) != "Start") e.Frame(kStep);
  if (c.targetStarted) prepare();

  Actor* actor = std::string_view(c.actor) == "a" ? a : last;
  actor->actIn = c.hook;
  actor->act = [&] {
    switch (c.act) {
      case Act::Enable:
        b->SetEnabled(true);
        break;
      case Act::Disable:
        b->SetEnabled(false);
        break;
      case Act::Activate:
        target->SetActive(true);
        break;
      case Act::Deactivate:
        target->SetActive(false);
        break;
      case Act::DestroyNow:
        // Takes effect inside the act, unlike Object::Destroy, so OnDisable and OnDestroy are
        // recorded straight after "a acts".
        e.engine().DestroyImmediate(target);
        break;
      case Act::ToggleOffOn:
        b->SetEnabled(false);
        b->SetEnabled(true);
        break;
      case Act::ToggleOnOff:
        b->SetEnabled(true);
        // b was disabled beforehand, so it gets OnEnable and OnDisable but no Update, as it is off
        // again when the pass reaches it.
        b->SetEnabled(false);
        break;
      case Act::BlinkObject:
        target->SetActive(false);
        target->SetActive(true);
        break;
      case Act::HideUnderParent:
        target->transform()->SetParent(hidden->transform(), false);
        break;
      case Act::BringOutOfParent:
        target->transform()->SetParent(nullptr, false);
        break;
    }
  };
  EXPECT_EQ(FrameOfTarget(), c.frame);
  // The act is used up by now, so this frame shows the lasting effect of the change.
  EXPECT_EQ(FrameOfTarget(), c.next);
}

// The case name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lifecycle, ChangedDuringAPass, ::testing::ValuesIn(kPassCases),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, MadeBeforeStepFiveStartsInTheFrameMadeAfterWaits) {
  // Input systems run before the start pass, so "early" gets a full first frame. The Find guards
  // keep these systems from making a new object in each frame.
  e.engine().AddSystem(SystemPhase::Input, 0, "input", [] {
    if (!GameObject::Find("early")) GameObject::Create("early")->AddComponent<Probe>();
  });
  e.engine().AddSystem(SystemPhase::Late, 0, "late", [] {
    if (!GameObject::Find("late")) GameObject::Create("late")->AddComponent<Probe>();
  });
  e.Frame();
  // Late systems run between Update and LateUpdate. "late" wakes there but has not started, so it
  // gets no LateUpdate until the next frame.
  EXPECT_EQ(events, (std::vector<std::string>{"early.Awake", "early.OnEnable", "early.Start", "early.Update",
                                              "late.Awake", "late.OnEnable", "early.LateUpdate"}));
  events.clear();
  e.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"late.Start", "early.Update", "late.Update", "early.LateUpdate",
                                              "late.LateUpdate"}));
}

class Enabler : public Behaviour {
 public:
  Coroutine EnableNextFrame(Behaviour* other) {
    co_await NextFrame();
    other->SetEnabled(true);
  }
};

TEST_F(Lifecycle, EnabledByACoroutineJoinsAtLateUpdate) {
  auto* enabler = GameObject::Create("enabler")->AddComponent<Enabler>();
  auto* probe = GameObject::Create("p")->AddComponent<Probe>();
  e.Frame();
  probe->SetEnabled(false);
  enabler->StartCoroutine(enabler->EnableNextFrame(probe));
  events.clear();
  e.Frame();
  // The coroutine resumes after the update pass and before the late one, so p misses Update. It
  // started in the first frame, so there is no Start either.
  EXPECT_EQ(events, (std::vector<std::string>{"p.OnEnable", "p.LateUpdate"}));
}

TEST_F(Lifecycle, CopiesRunOnlyWhereEnabledAndActive) {
  ComponentRegistry::Register<Probe>("LifecycleProbe");
  GameObject* original = GameObject::Create("original");
  original->AddComponent<Probe>()->SetEnabled(false);
  GameObject* child = GameObject::Create("child", original->transform());
  child->AddComponent<Probe>();
  child->SetActive(false);
  GameObject::Create("shown", original->transform())->AddComponent<Probe>();
  // The copy is inactive as well, which leaves time to rename its parts before they run and keeps
  // the original out of the recorded frames.
  original->SetActive(false);
  GameObject* copy = Object::Instantiate(original);
  copy->SetName("copy");
  copy->transform()->Find("shown")->gameObject()->SetName("copy-shown");
  GameObject* copiedChild = copy->transform()->Find("child")->gameObject();
  copiedChild->SetName("copy-child");
  copy->SetActive(true);
  events.clear();
  e.Frame();
  // The copied root has its Probe disabled and the copied child is inactive, so just the third one
  // runs.
  EXPECT_EQ(events, (std::vector<std::string>{"copy-shown.Start", "copy-shown.Update", "copy-shown.LateUpdate"}));
  copy->GetComponent<Probe>()->SetEnabled(true);
  copiedChild->SetActive(true);
  events.clear();
  e.Frame();
  // Updates follow the order in the copied hierarchy and not the order of starting: copy-child
  // starts a frame after copy-shown but still updates before it.
  EXPECT_EQ(events, (std::vector<std::string>{"copy.Start", "copy-child.Start", "copy.Update", "copy-child.Update",
                                              "copy-shown.Update", "copy.LateUpdate", "copy-child.LateUpdate",
                                              "copy-shown.LateUpdate"}));
}

}  // namespace
}  // namespace engine

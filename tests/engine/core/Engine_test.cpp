#include "engine/core/Engine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace engine::testing {
namespace {

std::vector<std::string> g_events;

// Records its life; on the way out it looks for the object it was made beside.
struct Recorder {
  explicit Recorder(Engine&) { g_events.push_back("made"); }
  ~Recorder() { g_events.push_back(GameObject::Find("keeper") ? "gone, keeper alive" : "gone after the objects"); }
};

class Keeper : public Behaviour {
 public:
  void OnDestroy() override { g_events.push_back("keeper destroyed"); }
};

TEST(EngineExtension, MadeOnceAndDestroyedWithTheEngineAfterItsObjects) {
  g_events.clear();
  {
    EngineFixture e;
    GameObject::Create("keeper")->AddComponent<Keeper>();
    Recorder& first = e.engine().Extension<Recorder>();
    EXPECT_EQ(&e.engine().Extension<Recorder>(), &first);
  }
  EXPECT_EQ(g_events, (std::vector<std::string>{"made", "keeper destroyed", "gone after the objects"}));
  {
    EngineFixture next;
    next.engine().Extension<Recorder>();
  }
  EXPECT_EQ(g_events.size(), 5u);  // a fresh one for the next engine
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(EngineSystems, AddedOrRemovedDuringAPassTakeEffectAfterIt) {
  EngineFixture e;
  std::vector<std::string> runs;
  int passes = 0;
  int self = 0;
  self = e.engine().AddSystem(SystemPhase::Late, 10, "adder", [&] {
    runs.push_back("adder");
    if (++passes == 1) e.engine().AddSystem(SystemPhase::Late, 1, "early", [&] { runs.push_back("early"); });
    if (passes == 2) e.engine().RemoveSystem(self);
  });
  e.engine().AddSystem(SystemPhase::Late, 20, "last", [&] { runs.push_back("last"); });
  e.Frame();
  EXPECT_EQ(runs, (std::vector<std::string>{"adder", "last"}));  // the new one did not push the adder to run again
  runs.clear();
  e.Frame();
  EXPECT_EQ(runs, (std::vector<std::string>{"early", "adder", "last"}));
  runs.clear();
  e.Frame();
  EXPECT_EQ(runs, (std::vector<std::string>{"early", "last"}));
}

}  // namespace
}  // namespace engine::testing

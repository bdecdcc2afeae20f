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

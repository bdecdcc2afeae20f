/*
 * Checks which behaviours a frame updates, and in what order, while others are switched on,
 * switched off or destroyed. Numbered behaviours push their number to the list behind g_updates,
 * so a frame becomes a list of integers to compare with the expected one. The populations are
 * large enough to span several groups of 64.
 */
#include "engine/core/BehaviourList.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

std::vector<int>* g_updates = nullptr;

class Numbered : public Behaviour {
 public:
  int number = 0;
  int starts = 0;
  std::function<void()> onUpdate;
  void Start() override { ++starts; }
  void Update() override {
    if (g_updates) g_updates->push_back(number);
    // The callback is taken out of the member before it is called, so it runs in one frame and not
    // in the next.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

class BehaviourListTest : public ::testing::Test {
 protected:
  BehaviourListTest() { g_updates = &updates; }
  ~BehaviourListTest() override { g_updates = nullptr; }

  void Make(int count) {
    for (int i = 0; i < count; ++i) {
      auto* b = GameObject::Create("n")->AddComponent<Numbered>();
      // Numbers continue across calls: after Make(300), Make(1) produces number 300.
      b->number = static_cast<int>(made.size());
      made.push_back(b);
    }
  }
  std::vector<int> UpdatesOfAFrame() {
    updates.clear();
    e.Frame();
    return updates;
  }
  // 0 .. count-1 without `left`, in order.
  static std::vector<int> AllBut(int count, const std::vector<int>& left) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
      if (std::find(left.begin(), left.end(), i) == left.end()) out.push_back(i);
    }
    return out;
  }

  std::vector<int> updates;
  std::vector<Numbered*> made;
  EngineFixture e;
};

TEST_F(BehaviourListTest, ChangesDuringAPassAcrossWordsFollowTheCursor) {
  Make(200);
  e.Frame();
  made[5]->SetEnabled(false);
  made[127]->gameObject()->SetActive(false);
  made[10]->onUpdate = [&] {
    made[5]->SetEnabled(true);  // behind the cursor: next frame
    // 63 and 64 lie on both sides of a multiple of 64 and are still ahead of the cursor at 10, so
    // they miss this frame. 127 is ahead too and is switched back on in time to run in it.
    made[63]->SetEnabled(false);
    made[64]->gameObject()->SetActive(false);
    made[127]->gameObject()->SetActive(true);
  };
  made[190]->onUpdate = [&] { made[199]->SetEnabled(false); };
  EXPECT_EQ(UpdatesOfAFrame(), AllBut(200, {5, 63, 64, 199}));
  EXPECT_EQ(UpdatesOfAFrame(), AllBut(200, {63, 64, 199}));
}

TEST_F(BehaviourListTest, ClosingHolesKeepsOrderStateAndStart) {
  Make(300);
  e.Frame();
  for (int i = 0; i < 300; i += 2) Object::Destroy(made[i]->gameObject());
  made[101]->SetEnabled(false);
  made[201]->gameObject()->SetActive(false);
  e.Frame();  // the holes close at the end of this frame
  EXPECT_EQ(e.engine().behaviourCount(), 150u);
  Make(1);
  std::vector<int> odd;
  // Even entries of `made` point to destroyed objects by now, so the loops from here on touch odd
  // indices and 300.
  for (int i = 1; i < 300; i += 2) {
    if (i != 101 && i != 201) odd.push_back(i);
  }
  odd.push_back(300);
  EXPECT_EQ(UpdatesOfAFrame(), odd);

  made[101]->SetEnabled(true);
  made[201]->gameObject()->SetActive(true);
  std::vector<int> all;
  for (int i = 1; i < 300; i += 2) all.push_back(i);
  all.push_back(300);
  EXPECT_EQ(UpdatesOfAFrame(), all);
  // Start ran in the first frame. Moving entries to close the holes, or switching them off and on,
  // must not run it again.
  for (int i = 1; i < 300; i += 2) EXPECT_EQ(made[i]->starts, 1) << i;
}

}  // namespace
}  // namespace engine

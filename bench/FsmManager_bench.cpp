// 100 running state machines updated by their manager for one frame. Target: at most 20 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/fsm/FsmManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace {

using namespace MerrowGames::Framework::Fsm;

constexpr int kMachines = 100;
constexpr float kFrame = 1.0f / 60.0f;

class Enemy : public engine::Behaviour {
 public:
  float watched = 0;
};

// A state that does the small per-frame bookkeeping enemy states do.
template <int Id>
class Watching : public FsmState<Enemy> {
 public:
  // Id is not used here; it only makes each Watching<Id> a distinct type, which is how
  // Start<Watching<1>> picks one of three otherwise equal states.
  void OnUpdate(IFsm<Enemy>& fsm, float elapseSeconds, float realElapseSeconds) override {
    if (Enemy* owner = fsm.owner()) owner->watched += elapseSeconds;
  }
};

void BM_HundredMachinesOneFrame(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::Engine engine;
  // Declared after the engine, so it is destroyed before it.
  FsmManager manager;
  for (int i = 0; i < kMachines; ++i) {
    auto* enemy = engine::GameObject::Create("enemy")->AddComponent<Enemy>();
    std::string key = "enemy" + std::to_string(i);
    auto fsm = manager.CreateFsm<Enemy>(
        enemy, key,
        {std::make_shared<Watching<0>>(), std::make_shared<Watching<1>>(), std::make_shared<Watching<2>>()});
    // No state asks for a change, so every machine stays in Watching<1> for the whole run.
    fsm->Start<Watching<1>>(key);
  }
  // Calls the manager directly, without an engine frame, so the engine's cost is left out. One
  // iteration covers all 100 machines: 20 us means 0.2 us each.
  for (auto _ : state) manager.Update(kFrame, kFrame);
}
BENCHMARK(BM_HundredMachinesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

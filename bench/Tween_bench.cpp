// 1,000 running tweens advanced one frame. Target: at most 0.2 ms, and no
// allocation in the frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr int kTweens = 1000;

// A battle's mix: moves and scales of flying items, HUD fades through a
// getter and setter, and a few sequences, all looping so none ends.
void BM_TweensAdvanceOneFrame(benchmark::State& state) {
  Engine engine;
  std::vector<float> alphas(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = GameObject::Create("item")->transform();
    switch (i % 4) {
      case 0:
        Tweens::Move(t, Vector3(5, 3, 1), 2.0f).SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        Tweens::LocalMoveY(t, 50, 0.5f).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
        break;
      case 2: {
        float* alpha = &alphas[i];
        Tweens::To<float>([alpha] { return *alpha; }, [alpha](const float& a) { *alpha = a; }, 1.0f, 0.3f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
      default: {
        Sequence pop = Tweens::CreateSequence();
        pop.Append(Tweens::Scale(t, 1.3f, 0.1f)).Append(Tweens::Scale(t, 1.0f, 0.1f)).SetLoops(-1);
        break;
      }
    }
  }
  TweenManager& tweens = TweenManager::Current();
  Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60.0f;
  tweens.Update();  // every tween takes its start value
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCounter::count;
    tweens.Update();
    allocations += AllocationCounter::count - before;
  }
  state.counters["tweens"] = Tweens::ActiveCount();
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweensAdvanceOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

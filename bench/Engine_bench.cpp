// Frame cost of many behaviours, and the cost of copying a large template.

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/io/Template.h"

namespace {

using namespace engine;

// Update is overridden though empty, so the frame has a call to make on every instance and the
// time measured is the engine's own.
class Idle : public Behaviour {
 public:
  void Update() override {}
};

class Tagged : public Behaviour {
 public:
  int value = 0;
  float speed = 1;
  Ref<Transform> target;
  // The names given here are the keys MakeTemplate writes under "fields", so a rename must be made
  // in both places. A leaf leaves out "speed".
  void Reflect(Fields& f) override {
    f("value", value);
    f("speed", speed);
    f("target", target);
  }
};

void FrameWithBehaviours(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("idle")->AddComponent<Idle>();
  // Runs one frame untimed, so work done only on the first frame stays out of the figure.
  engine.Frame();
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A 200-object template: a root with 199 children in a few levels, each with
// one reflected behaviour that references a sibling.
std::string MakeTemplate(int objects) {
  nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
  // Counts the root, so 200 objects make 19 full groups of ten and a last group with 8 leaves.
  int made = 1;
  for (int group = 0; made < objects; ++group) {
    nlohmann::json node = {{"name", fmt::format("G{}", group)}, {"children", nlohmann::json::array()}};
    ++made;
    for (int leaf = 0; leaf < 9 && made < objects; ++leaf, ++made) {
      // Leaf names repeat in every group while group names do not, so the target is given as the
      // leaf's own group.
      node["children"].push_back(
          {{"name", fmt::format("L{}", leaf)},
           {"components",
            {{{"type", "Tagged"}, {"fields", {{"value", leaf}, {"target", fmt::format("G{}", group)}}}}}}});
    }
    // Appends a copy of the node, so its leaves must be in place by now.
    root["children"].push_back(node);
  }
  return nlohmann::json{{"format", "sandbag-template"}, {"version", 1}, {"root", root}}.dump();
}

void InstantiateTemplate(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Engine engine;
  ComponentRegistry::Register<Tagged>("Tagged");
  auto tpl = Template::Parse(MakeTemplate(200), "Bench.prefab");
  std::vector<GameObject*> copies;
  for (auto _ : state) {
    copies.push_back(Object::Instantiate(tpl->root()));
    // Copies are destroyed in batches with the clock stopped: only copying is timed, and at most
    // 64 x 200 = 12,800 copied objects are alive.
    if (copies.size() == 64) {
      state.PauseTiming();
      for (GameObject* copy : copies) engine.DestroyImmediate(copy);
      copies.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

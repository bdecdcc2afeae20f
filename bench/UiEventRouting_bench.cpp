// Pointer events routed over a 2,000-widget screen: four canvases of 500
// buttons each (an image and a button on every one, some under canvas
// groups), a press or a release per iteration at a new point. Target: at
// most 50 us per event.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kCanvases = 4;
constexpr int kWidgetsPerCanvas = 500;  // 20 columns of 25 rows

void BuildScreen(int& clicks) {
  for (int c = 0; c < kCanvases; ++c) {
    GameObject* root = GameObject::Create("Canvas" + std::to_string(c));
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->SetSortingOrder(c * 10);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* panel = GameObject::Create("Panel", root->transform());
    panel->AddComponent<RectTransform>()->StretchToParent();
    panel->AddComponent<CanvasGroup>();
    for (int i = 0; i < kWidgetsPerCanvas; ++i) {
      GameObject* go = GameObject::Create("Button" + std::to_string(i), panel->transform());
      auto* rt = go->AddComponent<RectTransform>();
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({0, 0});
      rt->SetSizeDelta({50, 76});
      // Canvases overlap, each shifted a little, so most points hit several.
      rt->SetAnchoredPosition({27.0f + (i % 20) * 54.0f + c * 7.0f, 40.0f + (i / 20) * 77.0f + c * 5.0f});
      go->AddComponent<Image>();
      go->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    }
  }
}

void BM_UiEventRoutingOver2000Widgets(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Screen::Set(1080, 1920);
  Engine engine;
  int clicks = 0;
  BuildScreen(clicks);
  engine.Frame();
  EventSystem& events = *EventSystem::current();
  bool down = false;
  Vector2 point;
  for (auto _ : state) {
    if (!down) {
      point = Vector2(Random::Range(0.0f, 1080.0f), Random::Range(0.0f, 1920.0f));
      events.ProcessDown(point);
    } else {
      events.ProcessUp(point);
    }
    down = !down;
  }
  benchmark::DoNotOptimize(clicks);
  state.counters["clicks"] = clicks;
}
BENCHMARK(BM_UiEventRoutingOver2000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

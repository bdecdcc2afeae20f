// A recycling list of 10,000 rows on a 1080 x 1920 screen, dragged a row's
// length every frame (a fast swipe, up and down the whole list), so each
// frame recycles a cell and refills it: a frame of the engine with the drag
// event that moves it. Target: at most 50 us per frame, and no allocation once
// warm.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/ui/LoopScrollView.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kRows = 10000;
constexpr float kRowHeight = 200, kPadding = 20, kStep = kRowHeight + kPadding;
constexpr float kViewHeight = 1600;

RectTransform* AddRect(const char* name, Transform* parent, Vector2 size) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

// A level-map row: a background, an icon and a label.
GameObject* MakeCellTemplate(Transform* parent) {
  RectTransform* cell = AddRect("cell", parent, {1000, kRowHeight});
  cell->gameObject()->AddComponent<Image>();
  AddRect("icon", cell, {160, 160})->gameObject()->AddComponent<Image>();
  auto* label = AddRect("label", cell, {600, 80})->gameObject()->AddComponent<Text>();
  label->SetFontSize(48);
  cell->gameObject()->SetActive(false);
  return cell->gameObject();
}

void BM_LoopScrollViewDragFrame(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Screen::Set(1080, 1920);
  Engine engine;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  root->AddComponent<GraphicRaycaster>();

  RectTransform* view = AddRect("map", root->transform(), {1080, kViewHeight});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->inertia = false;
  scroll->content = AddRect("content", view, {0, 0});
  auto* list = view->gameObject()->AddComponent<LoopScrollView>();

  std::vector<std::string> labels;
  labels.reserve(kRows);
  for (int i = 0; i < kRows; ++i) labels.push_back("Level " + std::to_string(i + 1));
  long fills = 0;
  list->Show(
      kRows, MakeCellTemplate(root->transform()),
      [&](GameObject* cell, int row) {
        cell->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->SetColor(row % 2 ? Color::red
                                                                                              : Color::blue);
        cell->transform()->GetChild(1)->gameObject()->GetComponent<Text>()->SetText(labels[row]);
        ++fills;
      },
      kPadding, 0);

  EventSystem& events = *EventSystem::current();
  Vector2 finger(540, 960);
  events.ProcessDown(finger);
  float direction = 1;  // up: the content follows towards the later rows
  const float end = kStep * kRows - kPadding - kViewHeight;
  auto frame = [&] {
    float offset = scroll->content->anchoredPosition().y;
    if (offset > end - 2 * kStep) direction = -1;
    if (offset < 2 * kStep) direction = 1;
    finger.y += direction * kStep;
    events.ProcessMove(finger);
    engine.Frame(1.0f / 60.0f);
  };
  // Warm: a run down and back up, so every cell and buffer has been made.
  for (int i = 0; i < 2 * kRows; ++i) frame();

  long allocations = 0;
  const long fillsBefore = fills;
  for (auto _ : state) {
    const long before = AllocationCounter::count;
    frame();
    allocations += AllocationCounter::count - before;
  }
  state.counters["cells"] = static_cast<double>(scroll->content->childCount());
  state.counters["fills_per_frame"] =
      static_cast<double>(fills - fillsBefore) / static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoopScrollViewDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

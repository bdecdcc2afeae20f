#pragma once
// A screen-filling canvas (1080 x 1920 reference, raycaster on) in a fresh
// engine, and helpers that add rect objects and widgets to it.

#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace engine::testing {

class UiFixture : public EngineFixture {
 public:
  explicit UiFixture(int screenWidth = 1080, int screenHeight = 1920) {
    Screen::Set(screenWidth, screenHeight);
    canvas = AddCanvas("Canvas", 0);
  }
  ~UiFixture() { Screen::Set(1080, 1920); }

  Canvas* AddCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }

  // A rect `size` big, its centre `position` from the parent's centre.
  RectTransform* AddRect(const std::string& name, Transform* parent, Vector2 position = {}, Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  template <class T>
  T* Add(const std::string& name, Transform* parent = nullptr, Vector2 position = {}, Vector2 size = {100, 100}) {
    return AddRect(name, parent, position, size)->gameObject()->AddComponent<T>();
  }

  // Screen point of a rect's centre.
  static Vector2 CentreOf(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
  }

  EventSystem& events() { return *EventSystem::current(); }
  void Tap(const Vector2& p) {
    events().ProcessDown(p);
    events().ProcessUp(p);
  }

  Canvas* canvas = nullptr;
};

}  // namespace engine::testing

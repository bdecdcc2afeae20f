#include "engine/ui/Input.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
void Queue(PointerAction::Kind kind, const Vector2& position) {
  if (EventSystem* es = EventSystem::current()) es->Queue({kind, position});
}
}  // namespace

void Input::SimulatePointerDown(const Vector2& p) { Queue(PointerAction::Kind::Down, p); }
void Input::SimulatePointerMove(const Vector2& p) { Queue(PointerAction::Kind::Move, p); }
void Input::SimulatePointerUp(const Vector2& p) { Queue(PointerAction::Kind::Up, p); }

float Input::GetAxis(std::string_view axisName) {
  EventSystem* es = EventSystem::currentOrNull();
  if (axisName == "Mouse X") return es ? es->frameDelta().x * kPointerAxisPerPixel : 0;
  if (axisName == "Mouse Y") return es ? es->frameDelta().y * kPointerAxisPerPixel : 0;
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(axisName)).second) {
    Debug::LogError("Input axis " + std::string(axisName) + " is not set up; it reads 0");
  }
  return 0;
}

int Input::touchCount() {
  EventSystem* es = EventSystem::currentOrNull();
  return es && es->pressed() ? 1 : 0;
}

bool Input::GetMouseButton(int button) {
  EventSystem* es = EventSystem::currentOrNull();
  return button == 0 && es && es->pressed();
}

bool Input::GetMouseButtonDown(int button) {
  EventSystem* es = EventSystem::currentOrNull();
  return button == 0 && es && es->pressedThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
  EventSystem* es = EventSystem::currentOrNull();
  return button == 0 && es && es->releasedThisFrame();
}

Vector3 Input::mousePosition() {
  EventSystem* es = EventSystem::currentOrNull();
  return es ? Vector3(es->pointer().position) : Vector3::zero;
}

}  // namespace engine

/*
 * Turns injected key, text and pointer events into the state the game polls. Keys and text wait in
 * KeyInput until the input step applies them as a batch. Pointer events are queued on the current
 * EventSystem instead, and the touch, mouse and axis getters read that system's state back. With
 * no key input or event system to ask, the getters answer false, zero or an empty string.
 */
#include "engine/ui/Input.h"

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
void Queue(PointerAction::Kind kind, const Vector2& position) {
  if (EventSystem* es = EventSystem::current()) es->Queue({kind, position});
}

// The keys of one engine: presses and releases queued between frames, applied in the input step.
struct KeyInput {
  static constexpr SystemPhase kPhase = SystemPhase::Input;
  static constexpr int kPriority = -10;  // before the pointer, as a key and a touch of one frame are both seen
  static constexpr const char* kName = "key input";
  // The count comes from Return, so Return must stay the last key of the enum: a key placed after
  // it would index past the end of the flag arrays.
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Return) + 1;

  std::vector<std::pair<KeyCode, bool>> queued;  // key, pressed
  std::array<bool, kKeys> held{}, down{}, up{};
  std::string queuedText, text;  // typed since the last step, and in this frame

  // Down and up last for one step, so both are cleared before the queue is replayed in order. A
  // press and release queued for the same step set down and up together and leave held false, so a
  // quick tap is still seen.
  void Run() {
    down.fill(false);
    up.fill(false);
    text.swap(queuedText);
    // After the swap this buffer holds the previous frame's text, which must not come round again.
    queuedText.clear();
    for (auto [key, pressed] : queued) {
      auto k = static_cast<std::size_t>(key);
      // An edge needs a change of held: a second press without a release between them raises no
      // new down.
      if (pressed && !held[k]) down[k] = true;
      if (!pressed && held[k]) up[k] = true;
      held[k] = pressed;
    }
    queued.clear();
  }
};

template <std::size_t N>
bool KeyFlag(KeyCode key, std::array<bool, N> KeyInput::*flags) {
  KeyInput* keys = EngineSystem<KeyInput>::Find();
  return keys && ((*keys).*flags)[static_cast<std::size_t>(key)];
}
}  // namespace

void Input::SimulateKeyDown(KeyCode key) {
  if (Engine::Exists()) EngineSystem<KeyInput>::Get().queued.emplace_back(key, true);
}
void Input::SimulateKeyUp(KeyCode key) {
  if (Engine::Exists()) EngineSystem<KeyInput>::Get().queued.emplace_back(key, false);
}
void Input::SimulateTextInput(std::string_view text) {
  if (Engine::Exists()) EngineSystem<KeyInput>::Get().queuedText.append(text);
}
// The reference is to the live buffer, which the next input step overwrites; copy the text to keep
// it longer.
const std::string& Input::inputString() {
  static const std::string none;
  KeyInput* keys = EngineSystem<KeyInput>::Find();
  return keys ? keys->text : none;
}
bool Input::GetKey(KeyCode key) { return KeyFlag(key, &KeyInput::held); }
bool Input::GetKeyDown(KeyCode key) { return KeyFlag(key, &KeyInput::down); }
bool Input::GetKeyUp(KeyCode key) { return KeyFlag(key, &KeyInput::up); }

void Input::SimulatePointerDown(const Vector2& p) { Queue(PointerAction::Kind::Down, p); }
void Input::SimulatePointerMove(const Vector2& p) { Queue(PointerAction::Kind::Move, p); }
void Input::SimulatePointerUp(const Vector2& p) { Queue(PointerAction::Kind::Up, p); }

float Input::GetAxis(std::string_view axisName) {
  EventSystem* es = EventSystem::currentOrNull();
  if (axisName == "Mouse X") return es ? es->frameDelta().x * kPointerAxisPerPixel : 0;
  if (axisName == "Mouse Y") return es ? es->frameDelta().y * kPointerAxisPerPixel : 0;
  // Shared by the whole process, so an unknown axis polled every frame is logged the first time
  // only.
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

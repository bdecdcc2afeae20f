/*
 * Feeds pointer positions to the event system and checks which object is hit, which handlers run
 * and in what order. Most tests raycast or call ProcessDown, ProcessMove and ProcessUp directly,
 * without a frame in between, while the test of injected touches goes through Input and needs
 * frames. Recorders append to one list owned by the fixture, so the order of events across objects
 * can be compared. Positions are screen pixels with y upwards, and an element at (0, 0) is centred
 * on (540, 960).
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Writes every pointer event it gets as "name.event".
class Recorder : public Behaviour,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  // Not owned. When it is null, only `last` is kept.
  std::vector<std::string>* log = nullptr;
  PointerEventData last;
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }

 protected:
  void Note(const char* what, PointerEventData& e) {
    // Copied, so that a test can read the data after the event has been handled.
    last = e;
    if (log) log->push_back(name() + "." + what);
  }
};

// The same, and the drag events too.
class DragRecorder : public Recorder, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& e) override { Note("beginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("endDrag", e); }
};

// A full-screen graphic whose touch area has a circular hole (centre and
// radius as fractions of the screen's width, height and height).
class HoleImage : public Image, public CanvasRaycastFilter {
 public:
  Vector3 hole{0.5f, 0.5f, 0.1f};
  bool IsRaycastLocationValid(const Vector2& p) const override {
    Vector2 centre(hole.x * Screen::width, hole.y * Screen::height);
    // Points on or beyond the radius count as hits. The radius goes by the height on both axes, so
    // the hole stays round: 0.1 * 1920 is 192 pixels.
    return Vector2::Distance(p, centre) >= hole.z * Screen::height;
  }
};

class EventRouting : public ::testing::Test {
 protected:
  template <class R = Recorder>
  R* AddRecorder(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    // The image gives the object an area the raycast can hit. The recorder beside it only receives
    // the events.
    auto* image = ui.Add<Image>(name, parent, position, size);
    auto* r = image->gameObject()->AddComponent<R>();
    r->log = &events;
    return r;
  }
  GameObject* TopAt(Vector2 p) { return ui.events().RaycastTopmost(p).gameObject.get(); }

  UiFixture ui;
  std::vector<std::string> events;
};

TEST_F(EventRouting, HigherSortingOrderCanvasIsOnTop) {
  Canvas* overlay = ui.AddCanvas("Overlay", 10);
  Recorder* below = AddRecorder("below", nullptr, {}, {400, 400});
  Recorder* above = AddRecorder("above", overlay->transform(), {}, {400, 400});
  EXPECT_EQ(TopAt({540, 960}), above->gameObject());
  // The new order has to count in the next raycast, with no frame in between.
  overlay->SetSortingOrder(-1);
  EXPECT_EQ(TopAt({540, 960}), below->gameObject());

  std::vector<RaycastResult> all;
  ui.events().RaycastAll({540, 960}, all);
  ASSERT_EQ(all.size(), 2u);
  // The list runs from front to back, so its first entry is what RaycastTopmost returns.
  EXPECT_EQ(all[0].gameObject.get(), below->gameObject());
  EXPECT_EQ(all[1].gameObject.get(), above->gameObject());
}

TEST_F(EventRouting, LaterInTheHierarchyIsOnTopWithinACanvas) {
  RectTransform* panel = ui.AddRect("panel", nullptr, {}, {600, 600});
  Recorder* first = AddRecorder("first", panel, {}, {400, 400});
  Recorder* second = AddRecorder("second", panel, {100, 0}, {400, 400});
  Recorder* nested = AddRecorder("nested", first->transform(), {}, {50, 50});
  // `second` spans x from 440 to 840 and so covers this point. As the later sibling it also lies
  // over `nested`, which belongs to the earlier one.
  EXPECT_EQ(TopAt({540, 960}), second->gameObject());
  second->transform()->SetAsFirstSibling();
  EXPECT_EQ(TopAt({540, 960}), nested->gameObject());  // a child draws over its parent
  EXPECT_EQ(TopAt({440, 960}), first->gameObject());   // only `first` reaches here
  EXPECT_EQ(TopAt({1000, 960}), nullptr);
}

TEST_F(EventRouting, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
  Recorder* below = AddRecorder("below", nullptr, {}, {400, 400});
  RectTransform* popup = ui.AddRect("popup", nullptr, {}, {600, 600});
  Recorder* above = AddRecorder("above", popup, {}, {400, 400});
  auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_EQ(TopAt({540, 960}), above->gameObject());

  // The graphic stays where it is and active; only the raycast passes it by.
  group->blocksRaycasts = false;
  EXPECT_EQ(TopAt({540, 960}), below->gameObject());

  // A group further in that ignores its parents blocks again.
  above->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_EQ(TopAt({540, 960}), above->gameObject());
}

TEST_F(EventRouting, NonInteractableGroupStopsButtonClicks) {
  auto* button = ui.Add<Image>("button", nullptr, {}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Adding 10 tells the listeners apart: 11 means that each ran exactly once.
  button->onClick.AddListener([&] { clicks += 10; });
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 11);

  auto* group = ui.canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 11);
  // The button's own flag is still on. The group on the canvas above it is what disables it.
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);

  // The group is opened again, so that only the button's own flag can stop the next tap.
  group->interactable = true;
  button->SetInteractable(false);
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 11);
}

TEST_F(EventRouting, RaycastFilterLetsTouchesFallThroughItsHole) {
  Recorder* below = AddRecorder("below", nullptr, {}, {1080, 1920});
  auto* mask = ui.Add<HoleImage>("mask", nullptr, {}, {1080, 1920});
  Vector2 centre(540, 960);
  // 150 pixels from the centre is inside the hole's 192, and 250 is outside it.
  EXPECT_EQ(TopAt(centre + Vector2(150, 0)), below->gameObject());
  EXPECT_EQ(TopAt(centre + Vector2(0, -150)), below->gameObject());
  EXPECT_EQ(TopAt(centre + Vector2(250, 0)), mask->gameObject());
  // With its raycast target off, the mask no longer catches touches outside the hole either.
  mask->SetRaycastTarget(false);
  EXPECT_EQ(TopAt(centre + Vector2(250, 0)), below->gameObject());
}

TEST_F(EventRouting, PressAndReleaseOnOneObjectClicks) {
  Recorder* r = AddRecorder("r", nullptr, {}, {200, 200});
  ui.events().ProcessDown({540, 960});
  ui.events().ProcessMove({545, 962});
  ui.events().ProcessUp({545, 962});
  // The release ends with an exit although the pointer is still over the object, because a lifted
  // touch is over nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"r.enter", "r.down", "r.up", "r.click", "r.exit"}));
  // The press position stays at the first point while the position follows the pointer.
  EXPECT_EQ(r->last.pressPosition, Vector2(540, 960));
  EXPECT_EQ(r->last.position, Vector2(545, 962));
}

TEST_F(EventRouting, LeavingSendsExitAndReleasingElsewhereDoesNotClick) {
  AddRecorder("r", nullptr, {}, {200, 200});
  ui.events().ProcessDown({540, 960});
  ui.events().ProcessMove({900, 960});
  ui.events().ProcessUp({900, 960});
  // The release goes to the object that was pressed, wherever the pointer is by then. A click also
  // needs the pointer to be over that object, and the exit is not sent twice.
  EXPECT_EQ(events, (std::vector<std::string>{"r.enter", "r.down", "r.exit", "r.up"}));

  events.clear();
  ui.events().ProcessDown({540, 960});
  ui.events().ProcessMove({900, 960});
  // Coming back before the release makes it a click again, whatever happened in between.
  ui.events().ProcessMove({560, 960});
  ui.events().ProcessUp({560, 960});
  EXPECT_EQ(events, (std::vector<std::string>{"r.enter", "r.down", "r.exit", "r.enter", "r.up", "r.click", "r.exit"}));
}

TEST_F(EventRouting, ADragHandlerGetsBeginDragDragAndEndDrag) {
  AddRecorder<DragRecorder>("r", nullptr, {}, {200, 200});
  ui.events().ProcessDown({540, 960});
  ui.events().ProcessMove({545, 960});  // under the threshold
  // 30 pixels from the press passes the threshold. This one move sends both beginDrag and the
  // first drag, so the two moves give two drags.
  ui.events().ProcessMove({570, 960});
  ui.events().ProcessMove({590, 960});
  ui.events().ProcessUp({590, 960});
  // The pressed object is the one dragged, so the release still clicks it.
  EXPECT_EQ(events, (std::vector<std::string>{"r.enter", "r.down", "r.beginDrag", "r.drag", "r.drag", "r.up", "r.click",
                                              "r.endDrag", "r.exit"}));
}

TEST_F(EventRouting, MovingFromChildToParentExitsOnlyTheChild) {
  Recorder* parent = AddRecorder("parent", nullptr, {}, {400, 400});
  AddRecorder("child", parent->transform(), {100, 0}, {100, 100});
  ui.events().ProcessDown({640, 960});
  ui.events().ProcessMove({440, 960});
  // The point at 440 has left the child, which spans 590 to 690, but not the parent. Entering runs
  // from the child upwards, the press goes to the child alone, and the parent hears nothing of the
  // move.
  EXPECT_EQ(events, (std::vector<std::string>{"child.enter", "parent.enter", "child.down", "child.exit"}));
}

TEST_F(EventRouting, DragPastTheThresholdTakesOverFromTheButton) {
  auto* scroll = ui.Add<Image>("scroll", nullptr, {}, {600, 600})->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = ui.AddRect("content", scroll->transform(), {}, {600, 2000});
  scroll->content = content;
  // Only vertical scrolling is left, which is the direction of the moves below.
  scroll->horizontal = false;
  auto* button = ui.Add<Image>("button", content, {}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  // The threshold counts as passed at exactly 10 pixels: 9.9 still clicks. The dragged object here
  // is the scroll view and not the pressed button, so a drag costs the button its click.
  struct Case {
    float move;
    int clicks;
    bool dragging;
  } cases[] = {{5, 1, false}, {9.9f, 1, false}, {10, 0, true}, {60, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    clicks = 0;
    ui.events().ProcessDown({540, 960});
    ui.events().ProcessMove({540, 960 + c.move});
    EXPECT_EQ(ui.events().pointer().dragging, c.dragging);
    ui.events().ProcessUp({540, 960 + c.move});
    EXPECT_EQ(clicks, c.clicks);
  }

  // Once dragging, the content follows the finger from where the drag began.
  scroll->StopMovement();
  // The drags above may have moved the content, and the check below measures from 0.
  content->SetAnchoredPosition({0, 0});
  ui.events().ProcessDown({540, 960});
  ui.events().ProcessMove({540, 980});
  ui.events().ProcessMove({540, 1030});
  // The move to 980 starts the drag and sets its origin, so the content moves 1030 - 980 = 50, not
  // the 70 since the press.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
  ui.events().ProcessUp({540, 1030});
}

TEST_F(EventRouting, InjectedTouchesReachTheUiInTheInputStepAndMoveTheAxes) {
  Recorder* r = AddRecorder("r", nullptr, {}, {200, 200});
  // Starting at -1 makes the checks below fail if the reader never runs.
  float axisX = -1, axisY = -1;
  int touches = -1;
  bool down = false;
  // Reads the input as game code does in Update.
  class Reader : public Behaviour {
   public:
    std::function<void()> read;
    void Update() override { read(); }
  };
  // The lambda writes to the locals by reference, so after each frame they hold what Update saw in
  // it.
  GameObject::Create("reader")->AddComponent<Reader>()->read = [&] {
    axisX = Input::GetAxis("Mouse X");
    axisY = Input::GetAxis("Mouse Y");
    touches = Input::touchCount();
    down = Input::GetMouseButtonDown(0);
  };
  Input::SimulatePointerDown({540, 960});
  // A simulated touch only waits in Input until a frame takes it up.
  EXPECT_TRUE(events.empty());
  ui.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"r.enter", "r.down"}));
  EXPECT_EQ(touches, 1);
  // The reader sees the press in the same frame as the handlers, so input is taken up before
  // Update.
  EXPECT_TRUE(down);

  Input::SimulatePointerMove({560, 950});
  Input::SimulatePointerMove({580, 940});
  ui.Frame();
  // Both moves fall in one frame, so the axes report their sum: 40 pixels across and 20 down.
  EXPECT_FLOAT_EQ(axisX, 40 * Input::kPointerAxisPerPixel);
  EXPECT_FLOAT_EQ(axisY, -20 * Input::kPointerAxisPerPixel);
  // The button counts as going down only in the frame of the press, and as held from then on.
  EXPECT_FALSE(down);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(580, 940, 0));

  ui.Frame();
  // A frame without a move brings the axis back to 0, even while the finger is still down.
  EXPECT_FLOAT_EQ(axisX, 0);

  Input::SimulatePointerUp({580, 940});
  ui.Frame();
  EXPECT_EQ(touches, 0);
  // The press has now lasted for several frames, and the release still ends with the exit.
  EXPECT_EQ(events.back(), "r.exit");
  EXPECT_EQ(r->last.pressPosition, Vector2(540, 960));

  // An unknown axis reads as 0 and logs an error; it does not throw into the caller.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_TRUE(ui.log.Contains("Input axis Horizontal is not set up", LogLevel::Error));
}

TEST_F(EventRouting, AThrowingHandlerIsLoggedAndTheClickStillArrives) {
  class Thrower : public Behaviour, public PointerDownHandler {
   public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  auto* button = ui.Add<Image>("button", nullptr, {}, {200, 100})->gameObject()->AddComponent<Button>();
  // Both components on this object handle the press, so the throw comes in the middle of
  // delivering one event.
  button->gameObject()->AddComponent<Thrower>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ui.Tap({540, 960});
  // The click arrives only if the press was still recorded after the exception.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.log.Contains("Exception in button.OnPointerDown: boom", LogLevel::Error));
}

TEST_F(EventRouting, DisabledOrDestroyedTargetsAreNotHit) {
  Recorder* below = AddRecorder("below", nullptr, {}, {400, 400});
  Recorder* above = AddRecorder("above", nullptr, {}, {400, 400});
  // Deactivating counts at once, unlike Destroy below, which needs a frame to take effect.
  above->gameObject()->SetActive(false);
  EXPECT_EQ(TopAt({540, 960}), below->gameObject());
  above->gameObject()->SetActive(true);
  EXPECT_EQ(TopAt({540, 960}), above->gameObject());
  Object::Destroy(above->gameObject());
  ui.Frame();
  EXPECT_EQ(TopAt({540, 960}), below->gameObject());
  // Without its raycaster a canvas is not searched at all, though its graphics are still active.
  ui.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopAt({540, 960}), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EventSystemLifetime, EachEngineStartsWithAFreshPointer) {
  {
    testing::UiFixture first;
    first.Add<Image>("image");
    first.events().ProcessDown({540, 960});
    // No frame takes up this move and the press is never released, so the first engine ends with
    // both still open.
    Input::SimulatePointerMove({600, 960});
    EXPECT_TRUE(Input::GetMouseButton(0));
  }
  testing::EngineFixture second;
  // The first engine's event system must not be found from the second one.
  EXPECT_EQ(EventSystem::currentOrNull(), nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
  // The 60 pixels still waiting in the first engine must not show up as movement here.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  second.Frame();
  // Checked after a whole frame, in which a leftover press would have been taken up.
  EXPECT_FALSE(EventSystem::current()->pressed());
}

}  // namespace
}  // namespace engine

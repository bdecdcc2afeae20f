#pragma once
// Widgets of the scenes built into the program, made in code the way an
// editor lays them out: rects around their parent's centre, in pixels of the
// 1080 x 1920 reference canvas.

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class BuiltInUi {
 public:
  // A screen-filling overlay canvas with its scaler and raycaster on `go`.
  static engine::Canvas* OverlayCanvas(engine::GameObject* go, int sortingOrder);
  // A rect `size` big whose centre is `position` from the parent's centre.
  static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size);
  // A rect that fills its parent.
  static engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
  static engine::Image* Panel(engine::RectTransform* rect, engine::Color color);
  static engine::Text* Label(engine::RectTransform* rect, int fontSize, engine::TextAnchor alignment,
                             engine::Color color = engine::Color(0.15f, 0.15f, 0.15f, 1));
  // A button whose target graphic is a panel of `color` (clear: it only catches the pointer).
  static engine::Button* Button(engine::RectTransform* rect, engine::Color color);
  // A button with a centred white label.
  static std::pair<engine::Button*, engine::Text*> LabelledButton(engine::RectTransform* rect, engine::Color color,
                                                                  int fontSize);
};

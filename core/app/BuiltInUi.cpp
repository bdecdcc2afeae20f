/*
 * Builds canvases, rects and basic widgets in code. Rect and Stretch each create a new child
 * object, while Panel, Label and Button add components to the object of a rect they are given.
 * Callers therefore nest them, making the rect first and then dressing it. LabelledButton shows
 * the whole chain.
 */
#include "core/app/BuiltInUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Canvas* BuiltInUi::OverlayCanvas(engine::GameObject* go, int sortingOrder) {
  // Adds a RectTransform only where the object's transform is not one already.
  if (!dynamic_cast<engine::RectTransform*>(go->transform())) go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  go->AddComponent<engine::CanvasScaler>();
  go->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

// Sets only size and position, leaving anchors and pivot at their defaults; a caller that changes
// those must set size and position again.
engine::RectTransform* BuiltInUi::Rect(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::RectTransform* BuiltInUi::Stretch(engine::Transform* parent, const std::string& name) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->StretchToParent();
  return rect;
}

engine::Image* BuiltInUi::Panel(engine::RectTransform* rect, engine::Color color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Text* BuiltInUi::Label(engine::RectTransform* rect, int fontSize, engine::TextAnchor alignment,
                               engine::Color color) {
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  text->SetColor(color);
  // Labels let the pointer through, so a label lying on a button does not take its taps.
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* BuiltInUi::Button(engine::RectTransform* rect, engine::Color color) {
  // The panel comes first because its image is the button's target graphic, and also what the
  // pointer hits when the colour is clear.
  engine::Image* target = Panel(rect, color);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = target;
  return button;
}

std::pair<engine::Button*, engine::Text*> BuiltInUi::LabelledButton(engine::RectTransform* rect, engine::Color color,
                                                                    int fontSize) {
  engine::Button* button = Button(rect, color);
  engine::Text* label =
      Label(Stretch(rect, "Text"), fontSize, engine::TextAnchor::MiddleCenter, engine::Color(1, 1, 1, 1));
  return {button, label};
}

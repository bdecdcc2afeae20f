#pragma once
// Base of the widgets the pointer works: interactable or not (also through
// the canvas groups above), and a state (normal, highlighted, pressed,
// disabled) shown by tinting the target graphic.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  void Reflect(Fields& f);
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Its own flag and every canvas group above allow interaction.
  bool IsInteractable() const;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  State currentState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void Awake() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  void Reflect(Fields& fields) override;

 protected:
  void ApplyState();

 private:
  bool interactable_ = true;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
};

}  // namespace engine

#pragma once
// A one-line text the player types into. A click on the field focuses it (one
// field at a time); while focused, the characters typed each frame
// (Input::inputString) are appended, Backspace removes the last character and
// Return ends the edit; a press anywhere else, or the field being disabled,
// ends it too. Every change of the text raises onValueChanged; the end of an
// edit raises onEndEdit. The text shows in `textComponent`, and `placeholder`
// shows while it is empty. Code sets the text with SetText, filtered the same
// way as typing.
//
// The content type keeps what a number field can take: IntegerNumber allows
// digits and a leading "-", DecimalNumber also one ".". A character the type
// refuses, or one past `characterLimit` (0: no limit; counted in characters,
// not bytes), is dropped.

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public PointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const;
  void ActivateInputField();
  // Ends the edit (onEndEdit) when the field is focused.
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override;

 private:
  // The text `text` becomes under the content type and the limit.
  std::string Filter(std::string_view text) const;
  void Apply(std::string text);
  void RemoveLastCharacter();
  void UpdateLabel();
  // Whether `target` is this field or inside it.
  bool Holds(const GameObject* target) const;

  std::string text_;
  int pressToken_ = 0;  // the event system's press listener while focused
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
};

}  // namespace engine

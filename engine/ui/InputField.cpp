/*
 * Keeps the text of a field and the focus that decides which field receives typing. Changes by
 * code, typing or Backspace pass through Apply, which updates the label and then raises
 * onValueChanged. Focus is one reference per engine, paired with a press listener on the event
 * system that lives as long as the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The field being edited in one engine.
struct FocusedField {
  explicit FocusedField(Engine&) {}
  Ref<InputField> field;
};

Ref<InputField>& Focused() { return Engine::Current().Extension<FocusedField>().field; }

// A UTF-8 continuation byte: part of the character before it.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The next character of `text` from `at`, whole.
std::string_view NextCharacter(std::string_view text, std::size_t at) {
  // The first byte is taken unchecked, so `at` must lie inside the text and at the start of a
  // character. A two-byte character such as C3 A9 comes back as one piece.
  std::size_t end = at + 1;
  while (end < text.size() && IsContinuation(text[end])) ++end;
  return text.substr(at, end - at);
}

bool IsDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

}  // namespace

void InputField::SetText(std::string_view text) { Apply(Filter(text)); }

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Apply(Filter(text_));
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  Apply(Filter(text_));
}

// Rebuilds the text from its start, so the sign, point and limit rules see what was already kept.
// As a DecimalNumber "-1.2.3a" becomes "-1.23", and as an IntegerNumber "-123".
std::string InputField::Filter(std::string_view text) const {
  std::string kept;
  int characters = 0;
  bool point = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view c = NextCharacter(text, at);
    at += c.size();
    if (characterLimit_ > 0 && characters >= characterLimit_) break;
    if (c == "\n" || c == "\r") continue;  // one line
    if (contentType_ != ContentType::Standard) {
      // Tests what was kept, not the position: "a-5" becomes "-5", as the refused "a" leaves
      // nothing before the sign.
      const bool sign = c == "-" && kept.empty();
      const bool decimalPoint = contentType_ == ContentType::DecimalNumber && c == "." && !point;
      if (!IsDigit(c) && !sign && !decimalPoint) continue;
      point = point || decimalPoint;
    }
    kept.append(c);
    ++characters;
  }
  return kept;
}

void InputField::Apply(std::string text) {
  // Unchanged text raises no event, so a listener that sets the same text again does not loop.
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::RemoveLastCharacter() {
  if (text_.empty()) return;
  std::size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(text_[end])) --end;
  Apply(text_.substr(0, end));
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) label->SetText(text_);
  if (Graphic* hint = placeholder.get()) hint->gameObject()->SetActive(text_.empty());
}

bool InputField::isFocused() const { return Engine::Exists() && Focused().get() == this; }

bool InputField::Holds(const GameObject* target) const {
  for (const Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
    if (t == transform()) return true;
  return false;
}

void InputField::ActivateInputField() {
  if (isFocused() || !IsInteractable() || !isActiveAndEnabled()) return;
  Ref<InputField>& focused = Focused();
  // The other field must end its edit while it still holds the focus; once the focus has moved,
  // its DeactivateInputField returns early, leaving its listener in place and onEndEdit unraised.
  if (InputField* other = focused.get()) other->DeactivateInputField();
  focused = Ref<InputField>(this);
  // The listener captures this field, so ending the edit has to remove it; OnDisable ends the edit
  // for that reason too.
  pressToken_ = EventSystem::current()->onPress.Add([this](GameObject* pressed) {
    if (!Holds(pressed)) DeactivateInputField();
  });
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Cleared before onEndEdit, so a listener sees the field unfocused and cannot end the same edit
  // twice.
  Focused() = nullptr;
  if (EventSystem* events = EventSystem::currentOrNull()) events->onPress.Remove(pressToken_);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!isFocused()) return;
  const std::string& typed = Input::inputString();
  // Typing comes before the keys: with "ab" and Backspace in one frame the "b" goes, and Return
  // then ends the edit with the final text.
  if (!typed.empty()) Apply(Filter(text_ + typed));
  if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter();
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("textComponent", textComponent);
  f("placeholder", placeholder);
  f("text", text_);
  f("contentType", contentType_);
  f("characterLimit", characterLimit_);
}

void InputField::OnAfterDeserialize() {
  Selectable::OnAfterDeserialize();
  // Assigned directly, so loading raises no onValueChanged; OnEnable brings the label up to date.
  text_ = Filter(text_);
}

}  // namespace engine

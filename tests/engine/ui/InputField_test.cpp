/*
 * Checks a text field's editing: focus by click, typing, filtering and the end of an edit.
 * Simulated input is queued and takes effect in the frame that follows, so the helpers pair each
 * input with a frame. The main field's change and end events are collected in two lists, which the
 * tests compare with what was typed.
 */
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

class InputFieldTest : public ::testing::Test, public testing::UiFixture {
 protected:
  InputFieldTest() {
    field = AddField("field", {0, 200});
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
    Frame();
  }
  // The engine outlives the lists: a focused field tells its end when the engine takes it down.
  ~InputFieldTest() override {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
  }
  // Builds a field with its image, text and placeholder. It adds no listeners, so the changes and
  // ends lists record only the main field.
  InputField* AddField(const std::string& name, Vector2 at) {
    auto* f = Add<InputField>(name, nullptr, at, {400, 100});
    f->targetGraphic = f->gameObject()->AddComponent<Image>();
    f->textComponent = Add<Text>("Text", f->transform());
    f->placeholder = Add<Text>("Placeholder", f->transform());
    return f;
  }
  void Type(std::string_view text) {
    Input::SimulateTextInput(text);
    Frame();
  }
  // Down and up get a frame each, so the field sees the key held for one step before it is
  // released.
  void Press(KeyCode key) {
    Input::SimulateKeyDown(key);
    Frame();
    Input::SimulateKeyUp(key);
    Frame();
  }
  void Click(const Component* target) { Tap(CentreOf(static_cast<const RectTransform*>(target->transform()))); }

  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, AClickFocusesTheFieldAndTypedTextEditsItUntilReturn) {
  Type("12");
  EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
  Click(field);
  EXPECT_TRUE(field->isFocused());
  Type("12");
  Type("3");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(field->textComponent->text(), "12");
  // The placeholder object is switched off while the field has text.
  EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // One entry per change, not per character: typing "12" in one go reports once, then "3" and
  // Backspace report once each.
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "123", "12"}));
  EXPECT_EQ(ends, std::vector<std::string>{"12"});
  Type("9");
  EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, APressElsewhereOrDisablingEndsTheEditAndOnlyOneFieldIsFocused) {
  InputField* other = AddField("other", {0, -200});
  Frame();
  Click(field);
  Click(other);
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(other->isFocused());
  EXPECT_EQ(ends.size(), 1u);  // the first field's edit ended when the other took the focus
  Tap({5, 5});                 // nothing there
  Frame();
  EXPECT_FALSE(other->isFocused());

  Click(field);
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  // Still the first field's edits only: one ended by the click on the other field, one by the
  // deactivation. The other field's end is not recorded.
  EXPECT_EQ(ends.size(), 2u);
  field->gameObject()->SetActive(true);
  field->SetInteractable(false);
  Click(field);
  EXPECT_FALSE(field->isFocused());
}

// A limit of 0 means no limit. The number types keep a minus sign only at the front, so "-12a-3.5"
// becomes "-1235", and the decimal type keeps only the first point, so "0.05.1x" becomes "0.051".
TEST_F(InputFieldTest, TheContentTypeAndTheLimitKeepWhatTheFieldCanTake) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {InputField::ContentType::Standard, 0, "Ab 1\n2", "Ab 12"},
      {InputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
      {InputField::ContentType::DecimalNumber, 0, "0.05.1x", "0.051"},
      {InputField::ContentType::Standard, 3, "关开关开", "关开关"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    // Starts each case empty, so text kept under the previous type and limit plays no part.
    field->SetText("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
  Click(field);
  // The field still holds the last case's three characters. Each takes three bytes in UTF-8, so
  // removing one byte would leave a broken character.
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "关开");  // a whole character goes
}

}  // namespace
}  // namespace engine

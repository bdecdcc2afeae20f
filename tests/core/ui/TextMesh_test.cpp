/*
 * Feeds short strings to a text component that draws each character as a sprite from an atlas,
 * then checks what shows, where it stands and how large it is. Parse makes a renderer from an
 * inactive template when it needs one more, keeps the renderers in _list and hides those a shorter
 * text leaves over. Character positions are set inside a container that is shifted to centre the
 * row, while the scale goes on the text's own transform.
 */
#include "core/ui/TextMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// Digits 40 pixels wide (0.4 units), the point 20; scale 1, 0.9, 0.8 for one, two, three digits.
class Digits : public ::testing::Test {
 protected:
  Digits() {
    auto atlas = std::make_shared<engine::SpriteAtlas>("numbers");
    for (char c : std::string("0123456789.")) {
      float width = c == '.' ? 20 : 40;
      // Parse looks a character up under this prefix plus the character itself, the same name its
      // warning about a missing sprite prints.
      atlas->Add(std::make_shared<engine::Sprite>(std::string("bingdu_") + c, nullptr, engine::Rect(0, 0, width, 50)));
    }
    auto* root = engine::GameObject::Create("damage");
    text = root->AddComponent<TextMesh>();
    text->atlas = atlas;
    text->parent = engine::GameObject::Create("chars", root->transform())->transform();
    // The template hangs beside the container, not in it, so the container's child count is
    // exactly the number of characters made.
    auto* templ = engine::GameObject::Create("char", root->transform());
    text->target = templ->AddComponent<engine::SpriteRenderer>();
    templ->SetActive(false);
    text->sizeFloats = {1.0f, 0.9f, 0.8f};
  }
  // The characters shown, in order.
  std::string Shown() const {
    std::string s;
    for (const auto& d : text->_list) {
      // Hidden leftovers stay in _list, so the active flag decides what counts as shown. The
      // prefix is seven characters long, and substr(7) leaves the character alone.
      if (d.renderer->gameObject()->activeSelf()) s += d.renderer->sprite->name().substr(7);
    }
    return s;
  }
  float Scale() const { return text->transform()->localScale().x; }

  engine::testing::EngineFixture e;
  TextMesh* text;
};

TEST_F(Digits, LaysTheCharactersSideBySideCentredAndScaledByDigitCount) {
  text->Parse("123");
  EXPECT_EQ(Shown(), "123");
  EXPECT_EQ(text->fontSize, 3);
  std::vector<float> xs;
  for (const auto& d : text->_list) xs.push_back(d.renderer->transform()->localPosition().x);
  EXPECT_FLOAT_EQ(xs[0], 0);
  EXPECT_FLOAT_EQ(xs[1], 0.4f);
  EXPECT_FLOAT_EQ(xs[2], 0.8f);
  // The positions are sprite centres from 0 to 0.8, so half of the last one, 0.4, moves the middle
  // of the row to zero.
  EXPECT_FLOAT_EQ(text->parent->localPosition().x, -0.4f);
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
}

TEST_F(Digits, AShorterTextReusesOneRendererAndHidesTheRest) {
  text->Parse("123");
  text->Parse("7");
  // The two spare renderers are kept for later: the next three-character text below fits into
  // them, and the container still has three children.
  EXPECT_EQ(text->_list.size(), 3u);
  EXPECT_EQ(Shown(), "7");
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(text->parent->localPosition().x, 0);
  text->Parse("456");
  EXPECT_EQ(Shown(), "456");
  EXPECT_EQ(text->parent->childCount(), 3);
  // An empty text is a valid way to clear the display; it hides the renderers and removes none.
  text->Parse("");
  EXPECT_EQ(Shown(), "");
}

TEST_F(Digits, APointCountsNoDigitAndPaddingNarrowsEveryCharacter) {
  text->padding = 0.1f;
  text->Parse("1.5");
  EXPECT_EQ(Shown(), "1.5");
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
  // Padding comes off each width: 0.4 - 0.1 = 0.3 for a digit and 0.2 - 0.1 = 0.1 for the point.
  // Neighbouring centres are then half of one width plus half of the next apart.
  EXPECT_FLOAT_EQ(text->_list[0].wide, 0.3f);
  EXPECT_FLOAT_EQ(text->_list[1].wide, 0.1f);
  // 0.15 + 0.05, then 0.05 + 0.15.
  EXPECT_FLOAT_EQ(text->_list[2].renderer->transform()->localPosition().x, 0.4f);
}

// The scale follows the number of characters other than the point, whether or not they have a
// sprite: "12K" counts three and takes the third entry, and longer texts stay on that last one.
struct OddCase {
  std::string text, shown;
  float scale;
};

class DigitsOdd : public Digits, public ::testing::WithParamInterface<OddCase> {};

TEST_P(DigitsOdd, CharactersWithoutASpriteAreLeftOutAndTheScaleStaysInRange) {
  text->Parse(GetParam().text);
  // Parsed a second time so that a warning repeated on each parse would raise the count checked at
  // the end.
  text->Parse(GetParam().text);
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_FLOAT_EQ(Scale(), GetParam().scale);
  for (char c : GetParam().text) {
    if (GetParam().shown.find(c) != std::string::npos) continue;
    std::string missing = std::string("no sprite bingdu_") + c;
    EXPECT_TRUE(e.log.Contains(missing, engine::LogLevel::Warning));
  }
  int warnings = e.log.Count(engine::LogLevel::Warning);
  EXPECT_LE(warnings, static_cast<int>(GetParam().text.size()));  // once per character, not per parse
}

INSTANTIATE_TEST_SUITE_P(Texts, DigitsOdd,
                         ::testing::Values(OddCase{"-5", "5", 0.9f},        // two characters, one drawn
                                           OddCase{"1,234", "1234", 0.8f},  // past the last scale entry
                                           OddCase{"12K", "12", 0.8f},
                                           OddCase{".", ".", 1.0f},  // no digits: the first entry
                                           OddCase{"", "", 1.0f}));

TEST_F(Digits, SortingOrderRaisesTheTemplateForCharactersMadeAfter) {
  text->Parse("1");
  text->target->sortingOrder = 2;
  text->SetSortingOrder(5);
  // SetSortingOrder adds to the template's order, 2 + 5 = 7, and does not replace it.
  EXPECT_EQ(text->target->sortingOrder, 7);
  text->Parse("12");
  EXPECT_EQ(text->_list[1].renderer->sortingOrder, 7);
  // This renderer was made while the template still had order 0, and a later change does not reach
  // it.
  EXPECT_EQ(text->_list[0].renderer->sortingOrder, 0);
}

TEST_F(Digits, WithoutAnAtlasItLogsOnceAndShowsNothing) {
  text->atlas = nullptr;
  text->Parse("12");
  text->Parse("34");
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 1);
  // Without an atlas Parse makes no renderers at all, not even hidden ones.
  EXPECT_TRUE(text->_list.empty());
}

}  // namespace

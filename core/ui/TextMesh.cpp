/*
 * Turns a string into a row of sprite renderers, reusing those made earlier. Parse finds a sprite
 * for each character, updates or creates the next entry of _list, hides the leftover entries, then
 * scales the whole text and lays out the row. The visible entries come first in _list, in text
 * order.
 */
#include "core/ui/TextMesh.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

using engine::Vector3;

std::shared_ptr<engine::Sprite> TextMesh::SpriteFor(char c) {
  std::string spriteName = kSpritePrefix;
  spriteName += c;
  std::shared_ptr<engine::Sprite> sprite = atlas->GetSprite(spriteName);
  // char may be signed; the cast keeps the bitset index within 0 to 255.
  auto slot = static_cast<unsigned char>(c);
  if (!sprite && !reported_[slot]) {
    reported_[slot] = true;
    engine::Debug::LogWarning("TextMesh " + name() + ": no sprite " + spriteName + "; the character is left out");
  }
  return sprite;
}

void TextMesh::Parse(const std::string& str) {
  strValue = str;
  fontSize = static_cast<int>(str.size());
  if (_tran == nullptr) _tran = transform();  // parsed before it first woke
  if (!atlas || target == nullptr || parent == nullptr) {
    if (!reportedSetup_) {
      engine::Debug::LogError("TextMesh " + name() + ": needs an atlas, a target renderer and a parent; shows nothing");
      reportedSetup_ = true;
    }
    return;
  }
  // Counts characters that have a sprite, not positions in the text, so a left-out one leaves no
  // gap in the row.
  std::size_t shown = 0;
  for (char c : str) {
    std::shared_ptr<engine::Sprite> sprite = SpriteFor(c);
    if (!sprite) continue;
    std::string character(1, c);
    if (shown < _list.size() && _list[shown].renderer != nullptr) {
      ChangeTextMesh(_list[shown], character, sprite);
    } else if (shown < _list.size()) {
      _list[shown] = NewTextMesh(character, sprite);  // its renderer was destroyed under it
    } else {
      _list.push_back(NewTextMesh(character, sprite));
    }
    ++shown;
  }
  for (std::size_t i = shown; i < _list.size(); ++i) {
    if (_list[i].renderer != nullptr) _list[i].renderer->gameObject()->SetActive(false);
  }
  ScaleByDigits(str);
  SortList(shown);
}

void TextMesh::ChangeTextMesh(TextMeshData& data, const std::string& character,
                              const std::shared_ptr<engine::Sprite>& sprite) {
  engine::GameObject* go = data.renderer->gameObject();
  // Same character as last time: its sprite and measured width are kept, so only a hidden renderer
  // needs showing.
  if (data.name == character) {
    if (!go->activeSelf()) go->SetActive(true);
    return;
  }
  data.renderer->sprite = sprite;
  go->SetActive(true);
  SetTextMeshData(data, character);
}

TextMeshData TextMesh::NewTextMesh(const std::string& character, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::GameObject* copy = Instantiate(target->gameObject(), parent.get());
  copy->transform()->SetLocalPosition(Vector3::zero);
  copy->transform()->SetLocalScale(target->transform()->localScale());
  TextMeshData data;
  data.renderer = copy->GetComponent<engine::SpriteRenderer>();
  data.renderer->sprite = sprite;
  copy->SetActive(true);
  SetTextMeshData(data, character);
  return data;
}

// Call after the sprite is set, since the width is read from it: 50 pixels at scale 1 with padding
// 0.1 give 50 / 100 * 1 - 0.1 = 0.4.
void TextMesh::SetTextMeshData(TextMeshData& data, const std::string& character) {
  data.name = character;
  const auto& sprite = data.renderer->sprite;
  float pixels = sprite ? sprite->rect.width : 0;
  data.wide = pixels / kPixelsPerUnit * data.renderer->transform()->localScale().x - padding;
}

void TextMesh::ScaleByDigits(const std::string& str) {
  if (sizeFloats.empty()) return;
  // Index into sizeFloats, one less than the digit count: "12.5" gives 4 - 2 = 2, the entry for
  // three digits. Characters without a sprite count too.
  int digits = static_cast<int>(str.size()) - (str.find('.') != std::string::npos ? 2 : 1);
  // A lone "." or an empty text still takes the first entry.
  int k = std::clamp(digits, 0, static_cast<int>(sizeFloats.size()) - 1);
  _tran->SetLocalScale(Vector3::one * sizeFloats[static_cast<std::size_t>(k)]);
}

void TextMesh::SortList(std::size_t shown) {
  float x = 0;
  if (shown > 0) _list[0].renderer->transform()->SetLocalPosition(Vector3::zero);
  for (std::size_t i = 1; i < shown; ++i) {
    // Neighbours' centres lie half of each width apart: widths 0.4, 0.2 and 0.4 put them at 0, 0.3
    // and 0.6, and the parent then moves to -0.3.
    x += _list[i - 1].wideHalf() + _list[i].wideHalf();
    _list[i].renderer->transform()->SetLocalPosition(Vector3(x, 0, 0));
  }
  parent->SetLocalPosition(Vector3(-x / 2, 0, 0));
}

void TextMesh::SetSortingOrder(int order) {
  _order = order;
  if (target != nullptr) target->sortingOrder += order;
}

void TextMesh::Reflect(engine::Fields& f) {
  f("atlas", atlas);
  f("target", target);
  f("parent", parent);
  f("padding", padding);
  f("sizeFloats", sizeFloats);
}

#pragma once
// A number drawn with sprites: each character of the text is a copy of the
// renderer `target` under `parent` showing the atlas sprite "bingdu_"
// followed by the character, laid side by side and centred on `parent`'s
// origin. The whole text is scaled by its number of digits (`sizeFloats`).
// Renderers are made as a longer text needs them and hidden, not destroyed,
// when a shorter one follows. A character the atlas has no sprite for is
// left out (logged once per character).

#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

struct TextMeshData {
  engine::Ref<engine::SpriteRenderer> renderer;
  std::string name;  // the character shown
  float wide = 0;    // world units
  float wideHalf() const { return wide * 0.5f; }
};

class TextMesh : public engine::Behaviour {
 public:
  static constexpr const char* kSpritePrefix = "bingdu_";
  static constexpr float kPixelsPerUnit = 100;

  std::shared_ptr<engine::SpriteAtlas> atlas;
  engine::Ref<engine::SpriteRenderer> target;  // template of one character
  engine::Ref<engine::Transform> parent;       // of the characters; moved to centre them
  float padding = 0;                           // taken off every character's width
  int fontSize = 0;                            // length of the last text
  std::vector<float> sizeFloats;               // scale by digit count: entry 0 for one digit
  std::vector<TextMeshData> _list;
  engine::Ref<engine::Transform> _tran;
  int _order = 0;
  std::string strValue;

  // Shows `str`; an empty text hides every character.
  void Parse(const std::string& str);
  // Raises the template's sorting order by `order`; characters made afterwards draw with it.
  void SetSortingOrder(int order);

  void Awake() override { _tran = transform(); }
  void Reflect(engine::Fields& fields) override;

 private:
  std::shared_ptr<engine::Sprite> SpriteFor(char c);
  void ChangeTextMesh(TextMeshData& data, const std::string& character, const std::shared_ptr<engine::Sprite>& sprite);
  TextMeshData NewTextMesh(const std::string& character, const std::shared_ptr<engine::Sprite>& sprite);
  void SetTextMeshData(TextMeshData& data, const std::string& character);
  void ScaleByDigits(const std::string& str);
  // Places the first `shown` entries side by side and centres them.
  void SortList(std::size_t shown);

  std::bitset<256> reported_;  // characters already logged as missing
  bool reportedSetup_ = false;
};

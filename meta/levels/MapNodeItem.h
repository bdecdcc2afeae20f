#pragma once
// One cell of the level map: a layout per chapter, of which one shows, tinted
// with one of the cell colours, and the cloud that tops the highest cell.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "meta/levels/ItemNode.h"

class MapNodeItem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ItemNode>> StyleItemNode;  // one per chapter layout
  std::vector<engine::Color> SceneColor;             // one per ColorIndex
  engine::Ref<engine::GameObject> CloudObj;

  // Shows layout `index` (kept within the layouts) alone, tinted with colour `colorIndex` (kept within the
  // colours); the layout shown, or null (logged) when the cell has none.
  ItemNode* SetItemNodeOpen(int index, int colorIndex);

  void Reflect(engine::Fields& f) override {
    f("StyleItemNode", StyleItemNode);
    f("SceneColor", SceneColor);
    f("CloudObj", CloudObj);
  }
};

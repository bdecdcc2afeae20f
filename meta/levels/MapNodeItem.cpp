/*
 * Shows one layout of a map cell, hides the others and tints its images, with both indices clamped
 * to their lists.
 */
#include "meta/levels/MapNodeItem.h"

#include <algorithm>
#include <string>

#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"

ItemNode* MapNodeItem::SetItemNodeOpen(int index, int colorIndex) {
  const int layouts = static_cast<int>(StyleItemNode.size());
  // The inner max keeps the upper bound from falling below 0 when there are no layouts; the loop
  // then finds none.
  index = std::clamp(index, 0, std::max(0, layouts - 1));
  ItemNode* open = nullptr;
  for (int i = 0; i < layouts; ++i) {
    Show(StyleItemNode[i], i == index);
    if (i == index) open = StyleItemNode[i].get();
  }
  if (!open) {
    engine::Debug::LogError("[ItemNode] 不存在打开的布局 index:" + std::to_string(index));
    return nullptr;
  }
  // Without colours the layout keeps its own tint, and the clamp below never sees an upper bound
  // of -1.
  if (SceneColor.empty()) return open;
  const engine::Color& tint = SceneColor[std::clamp(colorIndex, 0, static_cast<int>(SceneColor.size()) - 1)];
  for (const engine::Ref<engine::Image>& image : open->StateImg)
    if (image) image->SetColor(tint);
  return open;
}

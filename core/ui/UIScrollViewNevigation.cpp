/*
 * Scrolls a vertical list to bring a given item to the top, by moving content one frame after the
 * call.
 */
#include "core/ui/UIScrollViewNevigation.h"

#include <cmath>

#include "engine/core/Coroutine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace {

// The references are taken by value, as the coroutine outlives the call; both are tested after the
// wait because either may be gone by then.
engine::Coroutine BringToTop(engine::Ref<engine::RectTransform> content, engine::Ref<engine::RectTransform> item) {
  co_await engine::NextFrame();
  if (content == nullptr || item == nullptr) co_return;
  float top = 0, spacing = 0;
  if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) {
    top = static_cast<float>(layout->padding.top);
    spacing = layout->spacing;
  }
  float h = item->rect().height;
  if (h <= 0) co_return;
  // Example: h 100, top 10, spacing 5 and y -270 give floor(210 / 100) = row 2, and content goes
  // to 5 * 3 + 100 * 2 = 215.
  float row = std::floor((-item->localPosition().y - top - h * 0.5f) / h);
  content->SetAnchoredPosition({content->anchoredPosition().x, spacing * (row + 1) + h * row});
}

}  // namespace

void UIScrollViewNevigation::NevigateVertical(engine::Transform* item) {
  // Anything but a RectTransform casts to null, which the other overload ignores.
  NevigateVertical(dynamic_cast<engine::RectTransform*>(item));
}

void UIScrollViewNevigation::NevigateVertical(engine::RectTransform* item) {
  if (content == nullptr || !item) return;
  StartCoroutine(BringToTop(content, item));
}

void UIScrollViewNevigation::Reflect(engine::Fields& f) {
  f("scrollRect", scrollRect);
  f("viewport", viewport);
  f("content", content);
}

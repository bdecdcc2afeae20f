#pragma once
// The sizes the layout inputs on an object ask for, per axis (0 horizontal,
// 1 vertical). An object without any asks for 0 and is not flexible.

namespace engine {

class RectTransform;

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  // At least the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // A LayoutElement with ignoreLayout takes the object out of its parent's group.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine

#pragma once
// A transform with a rectangle laid out in its parent's rectangle. The
// rectangle's size comes from the anchors (fractions of the parent's rect)
// plus `sizeDelta`; the pivot sits `anchoredPosition` away from the anchor
// reference point. Units are the parent's local units (pixels of the canvas).
//
// The local position stays the transform's truth, as for any transform;
// when the parent's rect changes, children move so their anchored positions
// stay put. A parent that is not a RectTransform has an empty rect at its
// origin, so there the anchored position is the local position.

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  const Vector2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  const Vector2& pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const { return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_); }
  void SetOffsetMax(const Vector2& v);

  // In local units, relative to the pivot.
  const Rect& rect() const { return rect_; }
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent and places the rect `inset` in from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors to the parent's corners with zero offsets: the rect fills the parent.
  void StretchToParent();

  // World positions of the rect's corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Bumped whenever `rect` changes; graphics cache their mesh and hit area on it.
  unsigned rectVersion() const { return rectVersion_; }

  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override;

 protected:
  void OnParentChanged() override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  // Re-derives the rect and the local position after an own layout value changed.
  void Resolve(const Vector2& keepAnchoredPosition);
  void SetKeepingAnchoredPosition(Vector2& field, const Vector2& v);
  // The parent's rect changed: keep the anchored position, resize by the anchors.
  void FollowParentRect();
  void SetRect(const Rect& r);
  void WriteLocalXY(const Vector2& xy);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{};  // kept for templates and copies; the local position is the live value
  Rect rect_{-50, -50, 100, 100};
  Vector2 anchorRef_{};         // anchor reference point in the parent, as last resolved
  Vector3 lastWrittenLocal_{};  // to tell our own writes of the local position from SetParent's
  unsigned rectVersion_ = 0;
};

}  // namespace engine

/*
 * Derives the rect and the local position from the anchors, pivot and size delta, and passes size
 * changes down the tree. Layout setters end in Resolve, which must be given an anchored position
 * read beforehand, because it replaces the anchorRef_ that anchoredPosition() subtracts. A changed
 * rect makes each RectTransform child resolve in turn, while an equal one ends the descent.
 * Reparenting also tells the canvas listeners of the whole subtree.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasHierarchyListener.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect_ : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
  // spanning -200 to 200, the reference is -200 + 400 * 0.25 = -100.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - anchorRef_; }

void RectTransform::Resolve(const Vector2& keepAnchoredPosition) {
  Rect parentRect = ParentRect();
  Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  anchorRef_ = AnchorReference(parentRect);
  WriteLocalXY(anchorRef_ + keepAnchoredPosition);
  SetRect(Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y));
}

// The argument is evaluated against the old anchorRef_, before Resolve moves it; that is what
// keeps the offset constant.
void RectTransform::FollowParentRect() { Resolve(anchoredPosition()); }

void RectTransform::SetRect(const Rect& r) {
  if (r == rect_) return;
  rect_ = r;
  ++rectVersion_;
  for (Transform* child : children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->FollowParentRect();
  }
}

void RectTransform::WriteLocalXY(const Vector2& xy) {
  Vector3 now(xy.x, xy.y, localPosition().z);
  if (!(now == localPosition())) SetLocalPosition(now);
  // Recorded even when nothing was written, so a later mismatch means that someone else moved the
  // transform.
  lastWrittenLocal_ = now;
}

void RectTransform::OnParentChanged() {
  if (!(localPosition() == lastWrittenLocal_)) {
    // SetParent kept the world pose and rewrote the local position: keep that.
    anchorRef_ = AnchorReference(ParentRect());
    lastWrittenLocal_ = localPosition();
  }
  // Runs in both cases, since the new parent may have another size even if the local position was
  // left alone.
  FollowParentRect();
  // The subtree may now sit under another canvas, mask or group.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    for (const auto& c : t->gameObject()->components()) {
      if (auto* listener = dynamic_cast<CanvasHierarchyListener*>(c.get())) listener->OnCanvasHierarchyChanged();
    }
    stack.insert(stack.end(), t->children().begin(), t->children().end());
  }
}

void RectTransform::SetKeepingAnchoredPosition(Vector2& field, const Vector2& v) {
  Vector2 keep = anchoredPosition();
  field = v;
  Resolve(keep);
}

void RectTransform::SetAnchorMin(const Vector2& v) { SetKeepingAnchoredPosition(anchorMin_, v); }

void RectTransform::SetAnchorMax(const Vector2& v) { SetKeepingAnchoredPosition(anchorMax_, v); }

void RectTransform::SetPivot(const Vector2& v) { SetKeepingAnchoredPosition(pivot_, v); }

void RectTransform::SetSizeDelta(const Vector2& v) { SetKeepingAnchoredPosition(sizeDelta_, v); }

void RectTransform::SetAnchoredPosition(const Vector2& v) { Resolve(v); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  // Taken before sizeDelta_ changes, as offsetMin() depends on it. For an offset of 10 at width
  // 100 and pivot 0.5, the width becomes 90 and the pivot moves by 5, so the upper-right corner
  // stays put.
  Vector2 offset = v - offsetMin();
  Vector2 keep = anchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot_);
  sizeDelta_ -= offset;
  Resolve(keep);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 offset = v - offsetMax();
  Vector2 keep = anchoredPosition() + Vector2::Scale(offset, pivot_);
  sizeDelta_ += offset;
  Resolve(keep);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // A size of 300 in a 400-wide parent with anchors 0 and 1 needs a delta of 300 - 400 = -100.
  delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  Vector2 keep = anchoredPosition();
  anchorMin_[i] = anchorMax_[i] = fromEnd ? 1.0f : 0.0f;
  sizeDelta_[i] = size;
  // From the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60: the pivot sits 60
  // left of the parent's edge.
  keep[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Resolve(keep);
}

void RectTransform::StretchToParent() {
  anchorMin_ = Vector2::zero;
  anchorMax_ = Vector2::one;
  sizeDelta_ = Vector2::zero;
  Resolve(Vector2::zero);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect& r = rect_;
  return {TransformPoint(Vector3(r.xMin(), r.yMin())), TransformPoint(Vector3(r.xMin(), r.yMax())),
          TransformPoint(Vector3(r.xMax(), r.yMax())), TransformPoint(Vector3(r.xMax(), r.yMin()))};
}

void RectTransform::Reflect(Fields& f) {
  // Refreshes the stored copy from the live position, so that a writer sees the current value.
  anchoredPosition_ = anchoredPosition();
  Transform::Reflect(f);
  f("anchorMin", anchorMin_);
  f("anchorMax", anchorMax_);
  f("pivot", pivot_);
  f("sizeDelta", sizeDelta_);
  f("anchoredPosition", anchoredPosition_);
}

void RectTransform::OnAfterDeserialize() {
  Transform::OnAfterDeserialize();
  Resolve(anchoredPosition_);
}

}  // namespace engine

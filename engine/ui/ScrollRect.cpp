/*
 * Moves the content's anchored position by drag, inertia or spring, and reports the result. Drag
 * handlers record a starting point and place the content relative to it; LateUpdate derives a
 * velocity from that motion, then uses it once the drag ends. These paths measure through
 * UpdateBounds, which puts view and content in the view's local space, and CalculateOffset turns
 * the bounds into the correction that closes a gap at an edge. LateUpdate compares with the
 * previous state last, so one event covers whatever moved the content since.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Pull past the edge gives less and less: the content moves a shrinking share of the drag.
float RubberDelta(float overStretching, float viewSize) {
  // A pull of 100 past the edge of a 200-long view yields (1 - 1 / 1.275) * 200, about 43. The
  // result keeps the sign of the pull and stays below the view size.
  return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // True when the step reached or passed the target from the side it started on; it then lands
  // exactly there with no speed left.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view || !c) return;
  const Rect& vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  // The content's corners in the view's space.
  Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
  // All four corners are needed, because a rotated content can have its extremes at any of them.
  for (const Vector3& corner : c->GetWorldCorners()) {
    Vector2 p(view->InverseTransformPoint(corner));
    lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vector2 excess = viewBounds_.size() - size;
  for (int i = 0; i < 2; ++i) {
    if (excess[i] > 0) {
      // With a view of 200, content of 100 and pivot 0, the centre moves by +50 and the size
      // becomes 200, so the left edge stays. Pivot 1 keeps the right edge instead.
      centre[i] -= excess[i] * (c->pivot()[i] - 0.5f);
      size[i] = viewBounds_.size()[i];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  // The bounds are shifted by a move not yet made, so callers can test a position before applying
  // it.
  Vector2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
  if (horizontal) {
    // A negative minOffset is a gap at the left, a positive maxOffset one at the right. With the
    // view at -100..100 and content at -80..220, minOffset is -20, which pulls the content back to
    // the edge. The small tolerance keeps rounding from counting as a gap.
    float minOffset = viewBounds_.min.x - lo.x, maxOffset = viewBounds_.max.x - hi.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    float minOffset = viewBounds_.min.y - lo.y, maxOffset = viewBounds_.max.y - hi.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  // Callers must have checked that content is set.
  RectTransform* c = content.get();
  Vector2 now = c->anchoredPosition();
  // A locked axis keeps its present value, whatever was asked for.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::NormalizedAlong(int axis) {
  UpdateBounds();
  float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
    // Nothing is hidden to scroll through, and dividing by the difference would be meaningless, so
    // the answer is just one end or the other.
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  }
  // View 0..200 and content -150..350 give 150 / 300 = 0.5.
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() { return content != nullptr ? NormalizedAlong(0) : 0; }
float ScrollRect::verticalNormalizedPosition() { return content != nullptr ? NormalizedAlong(1) : 0; }
Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  LayoutRebuilder::RebuildAll();  // measure the content as laid out now
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of NormalizedAlong: value 0.5 with 300 hidden puts the content's minimum 150 below
  // the view's.
  float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector2 anchored = c->anchoredPosition();
  float target = anchored[axis] + contentMin - contentBounds_.min[axis];
  if (std::abs(anchored[axis] - target) > 0.01f) {
    anchored[axis] = target;
    c->SetAnchoredPosition(anchored);
    // Otherwise leftover inertia would carry the content away from the requested position.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing on moving content stops it, even if no drag follows.
  if (eventData.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view || content == nullptr) {
    return;
  }
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::zero;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.position, RectTransformUtility::EventCamera(*view), pointerStartLocalCursor_);
  // Later drags are measured from this pair instead of adding up deltas, so rubber-banding and
  // clamping do not accumulate.
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view ||
      content == nullptr) {
    return;
  }
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                RectTransformUtility::EventCamera(*view), cursor)) {
    return;
  }
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the wanted position is passed as a
  // difference from there.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position was just snapped to the edge; this gives part of the pull back. An offset of
    // -100 in a 200-long view leaves the content about 43 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime;
  Vector2 offset = CalculateOffset(Vector2::zero);
  // A zero time step is skipped, and so is a content at rest within its edges.
  if (!dragging_ && (!(offset == Vector2::zero) || !(velocity_ == Vector2::zero)) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The spring target is the position that closes the gap; the speed carries over from the
        // flick, so the turn back is smooth.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to the elapsed time makes the slowdown independent of frame rate: two
        // steps of 0.5 s multiply to the same factor as one of 1 s.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        // The decay alone would never reach zero, so slow motion is cut off here.
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // Corrected before it is applied, so clamped content is not placed past an edge first.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Must run before UpdatePrevData overwrites prevPosition_. The blend smooths jitter: at dt
    // 0.02 the new measurement counts for 20 percent.
    Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    onValueChanged.Invoke(normalizedPosition());
    // Recorded after the listeners ran, so a move they make themselves does not raise another
    // event next frame.
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content != nullptr ? content->anchoredPosition() : Vector2::zero;
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::OnEnable() {
  dragging_ = false;
  velocity_ = Vector2::zero;
  // Makes the first LateUpdate with a content report its position even if nothing moved.
  hasPrev_ = false;
}

void ScrollRect::Reflect(Fields& f) {
  f("content", content);
  f("viewport", viewport);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("movementType", movementType);
  f("elasticity", elasticity);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
}

}  // namespace engine

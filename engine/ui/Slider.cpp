/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input becomes a position from 0 to 1 along the track in UpdateDrag, then a value in
 * SetNormalizedValue, and ends in Set like changes from code. Set clamps, stores, redraws and then
 * notifies. Loading and enabling bypass Set, so they correct the value without raising
 * onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? static_cast<float>(Mathf::RoundToInt(v)) : v;  // halves to even
}

void Slider::Set(float v, bool notify) {
  float clamped = ClampValue(v);
  // Compared after clamping: 15 set on a 0 to 10 slider already at 10 raises nothing.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Needed even when Set returns early: value 5 in 0 to 10 stays 5 when min becomes 4, but its
  // position moves from 0.5 to about 0.17.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int i = axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    auto* image = fill->gameObject()->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (reversed()) {
      // With n at 0.25 a reversed fill spans 0.75 to 1. A Filled image keeps the full anchors and
      // takes n as its amount instead.
      lo[i] = 1 - n;
    } else {
      hi[i] = n;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    lo[i] = hi[i] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* track = nullptr;
  if (RectTransform* handle = handleRect.get()) track = dynamic_cast<RectTransform*>(handle->parent());
  if (!track) {
    if (RectTransform* fill = fillRect.get()) track = dynamic_cast<RectTransform*>(fill->parent());
  }
  // A track without length has no positions, and the division below would be by zero.
  if (!track || track->rect().size()[axis()] <= 0) return;
  Vector2 local;
  Camera* camera = RectTransformUtility::EventCamera(*track);
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, camera, local)) return;
  int i = axis();
  // On a track 200 long that starts at -100, local 50 gives 0.75, or 0.25 when reversed.
  float t = Mathf::Clamp01((local[i] - track->rect().min()[i]) / track->rect().size()[i]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

// Reflect hands out the fields directly, past the setters, so a loaded value has not been clamped
// to the loaded range yet.
void Slider::OnAfterDeserialize() { value_ = ClampValue(value_); }

void Slider::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("direction", direction_);
  f("minValue", minValue_);
  f("maxValue", maxValue_);
  f("wholeNumbers", wholeNumbers_);
  f("value", value_);
}

}  // namespace engine

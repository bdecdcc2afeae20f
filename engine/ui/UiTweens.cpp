/*
 * Connects widgets to the tween engine: each TweenProperty pairs a getter and a setter over
 * Object, and each public function hands one of them to To with its target. The accessors cast the
 * Object back without a check, so a property fits just the widget type its function accepts.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {
namespace {
// The type is written engine::Color because the function Color in this namespace hides the plain
// name.
constexpr TweenProperty<engine::Color> kGraphicColor{
    [](Object& o) { return static_cast<Graphic&>(o).color(); },
    [](Object& o, const engine::Color& c) { static_cast<Graphic&>(o).SetColor(c); }};
constexpr TweenProperty<float> kGraphicAlpha{[](Object& o) { return static_cast<Graphic&>(o).color().a; },
                                             [](Object& o, const float& a) {
                                               // The colour is read afresh at each step and only
                                               // its alpha replaced, so red, green and blue set by
                                               // other code meanwhile survive. A Color tween on the
                                               // same graphic writes alpha too, and the later
                                               // setter wins.
                                               auto& g = static_cast<Graphic&>(o);
                                               g.SetColor(g.color().WithAlpha(a));
                                             }};
constexpr TweenProperty<float> kGroupAlpha{[](Object& o) { return static_cast<CanvasGroup&>(o).alpha(); },
                                           [](Object& o, const float& a) { static_cast<CanvasGroup&>(o).SetAlpha(a); }};
constexpr TweenProperty<float> kImageFill{[](Object& o) { return static_cast<Image&>(o).fillAmount(); },
                                          [](Object& o, const float& f) { static_cast<Image&>(o).SetFillAmount(f); }};
constexpr TweenProperty<float> kSliderValue{[](Object& o) { return static_cast<Slider&>(o).value(); },
                                            [](Object& o, const float& v) { static_cast<Slider&>(o).SetValue(v); }};
}  // namespace

Tween Color(Graphic* graphic, const engine::Color& to, float seconds) {
  return To(graphic, kGraphicColor, to, seconds);
}
Tween Fade(Graphic* graphic, float alpha, float seconds) { return To(graphic, kGraphicAlpha, alpha, seconds); }
Tween Fade(CanvasGroup* group, float alpha, float seconds) { return To(group, kGroupAlpha, alpha, seconds); }
Tween FillAmount(Image* image, float to, float seconds) { return To(image, kImageFill, to, seconds); }
Tween Value(Slider* slider, float to, float seconds) { return To(slider, kSliderValue, to, seconds); }

}  // namespace engine::Tweens

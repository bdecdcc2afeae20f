#pragma once
// Tweens of the UI: a graphic's colour or alpha (images, raw images, texts),
// a canvas group's alpha, an image's fill and a slider's value. The widget
// is the tween's target, so Tweens::Kill(widget) stops them.

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

namespace Tweens {

Tween Color(Graphic* graphic, const engine::Color& to, float seconds);
Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween FillAmount(Image* image, float to, float seconds);  // the fill stays within 0..1
// The slider's value; each step raises onValueChanged when it changes the value.
Tween Value(Slider* slider, float to, float seconds);

}  // namespace Tweens
}  // namespace engine

/*
 * Builds tweens over material properties and sprite colours by handing the generic To a way to
 * read and write one value. Material tweens capture a Ref and the property name in a getter and
 * setter pair, while sprite tweens use constant accessors that receive the object on each call.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::Tweens {
namespace {
// The cast is unchecked, so these accessors may only be paired with a SpriteRenderer, as the
// overloads below do.
constexpr TweenProperty<engine::Color> kSpriteColor{
    [](Object& o) { return static_cast<SpriteRenderer&>(o).color; },
    [](Object& o, const engine::Color& c) { static_cast<SpriteRenderer&>(o).color = c; }};
// Writes the alpha alone, so the red, green and blue of the tint stay free for other code during a
// fade.
constexpr TweenProperty<float> kSpriteAlpha{
    [](Object& o) { return static_cast<SpriteRenderer&>(o).color.a; },
    [](Object& o, const float& a) { static_cast<SpriteRenderer&>(o).color.a = a; }};
}  // namespace

// Material properties carry a name, so these go through a getter and setter;
// the handle keeps the tween from touching a material that is gone.
Tween Color(Material* material, std::string property, const engine::Color& to, float seconds) {
  Ref<Material> ref(material);
  // With the material gone the getter yields a default colour and the setter does nothing.
  return To<engine::Color>([ref, property] { return ref ? ref->GetColor(property) : engine::Color(); },
                           [ref, property](const engine::Color& c) {
                             if (ref) ref->SetColor(property, c);
                           },
                           to, seconds, material);
}

Tween Fade(Material* material, std::string property, float alpha, float seconds) {
  Ref<Material> ref(material);
  return To<float>([ref, property] { return ref ? ref->GetColor(property).a : 0.0f; },
                   [ref, property](const float& a) {
                     // Takes the colour afresh on each write and replaces only its alpha, so a
                     // change of hue made during the fade is kept.
                     if (ref) ref->SetColor(property, ref->GetColor(property).WithAlpha(a));
                   },
                   alpha, seconds, material);
}

Tween Float(Material* material, std::string property, float to, float seconds) {
  Ref<Material> ref(material);
  return To<float>([ref, property] { return ref ? ref->GetFloat(property) : 0.0f; },
                   [ref, property](const float& v) {
                     if (ref) ref->SetFloat(property, v);
                   },
                   to, seconds, material);
}

Tween Color(SpriteRenderer* renderer, const engine::Color& to, float seconds) {
  return To(renderer, kSpriteColor, to, seconds);
}
Tween Fade(SpriteRenderer* renderer, float alpha, float seconds) { return To(renderer, kSpriteAlpha, alpha, seconds); }

}  // namespace engine::Tweens

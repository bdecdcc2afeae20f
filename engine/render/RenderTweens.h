#pragma once
// Tweens of render state: a material's colour, alpha or float property by
// name ("_Color", "_Threshold") and a sprite renderer's colour. The material
// or renderer is the tween's target, so Tweens::Kill stops them and their
// destruction ends them quietly.

#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Material;
class SpriteRenderer;

namespace Tweens {

Tween Color(Material* material, std::string property, const engine::Color& to, float seconds);
Tween Fade(Material* material, std::string property, float alpha, float seconds);
Tween Float(Material* material, std::string property, float to, float seconds);
Tween Color(SpriteRenderer* renderer, const engine::Color& to, float seconds);
Tween Fade(SpriteRenderer* renderer, float alpha, float seconds);

}  // namespace Tweens
}  // namespace engine

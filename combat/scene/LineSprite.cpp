/*
 * Writes the position before the sprite checks, so the object still moves to the midpoint when a
 * missing sprite leaves its scale and rotation unchanged.
 */
#include "combat/scene/LineSprite.h"

#include <cmath>

void LineSprite::Awake() { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void LineSprite::LateUpdate() {
  if (Positions.size() < 2) return;
  const engine::Vector3& a = Positions[0];
  const engine::Vector3& b = Positions[1];
  engine::Vector2 d(b.x - a.x, b.y - a.y);
  engine::Transform* t = transform();
  t->SetPosition((a + b) * 0.5f);
  if (!_spriteRenderer || !_spriteRenderer->sprite) return;
  float width = _spriteRenderer->sprite->rect.width;
  engine::Transform* parent = t->parent();
  engine::Vector3 parentScale = parent ? parent->localScale() : engine::Vector3::one;
  if (width <= 0 || parentScale.x == 0 || parentScale.y == 0) return;
  // Dividing by the parent's scale cancels it out: for a distance of 4, a width of 200 and a
  // parent scale of 2, x is 4 / 200 * 100 / 2 = 1.
  t->SetLocalScale({d.magnitude() / width * 100 / parentScale.x, 1 / parentScale.y, 1});
  t->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg});
}

/*
 * Sets the local rotation from the clock each frame while IsTurn is on.
 */
#include "core/ui/UIRotate.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIRotate::Update() {
  if (!IsTurn) return;
  // Taken from total time, not added up, so turning IsTurn off and on again jumps to the angle for
  // that moment.
  float degrees = engine::Time::time * m_speed * engine::Mathf::Rad2Deg;
  transform()->SetLocalRotation(
      engine::Quaternion::Euler(m_x ? degrees : 0.0f, m_y ? degrees : 0.0f, m_z ? degrees : 0.0f));
}

void UIRotate::Reflect(engine::Fields& f) {
  f("m_speed", m_speed);
  f("m_x", m_x);
  f("m_y", m_y);
  f("m_z", m_z);
}

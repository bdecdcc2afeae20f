#pragma once
// A damage number: hops out of the hit, shrinks back and returns itself to
// ShowHpManager when its hop ends.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

class ShowHpAnim : public engine::Behaviour {
 public:
  static constexpr float kHopTime = 0.4f;
  static inline const engine::Color kHeadColor{1, 0.9216f, 0.0157f, 1};

  // Starts a number for `hp` from the world point `pos`; yellow and bigger for a head shot.
  void SetTxtHp(int hp, const engine::Vector3& pos, bool isHead);
  // The hop of radius `radiu` from the local position `pos`.
  void AnimMove(float radiu, const engine::Vector3& pos);
  // A straight flight at `angle` degrees from up, then a fade and back to the pool.
  void Move(float angle, float radiu, const engine::Vector3& pos);
  // Kills every animation of the number.
  void StopAnimations();

  engine::Ref<engine::Text> txt_hp;
  float scale = 0.5f;
  float distance = 250;
  float flyTime = 0.17f;
  float HeadScale = 2.1f;
  float defultScale = 1.5f;
  float curScale = 1.5f;

  void Reflect(engine::Fields& f) override;
  void OnDestroy() override { StopAnimations(); }

 private:
  void ReturnToPool();
};

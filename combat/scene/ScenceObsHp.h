#pragma once
// A destructible obstacle of a level scene: a road barrier, a crate or a
// fence with hit points. A player's shot that hits its collider takes hit
// points off and flashes the obstacle red; at zero it breaks with the effect of
// its kind and its object is switched off, so the cover it gave is gone for
// the rest of the battle (the scene loads afresh for the next one).
//
// The scene data keys it by the object that holds its mesh renderer, which is
// also the object the shot's collider sits on.

#include <memory>

#include "combat/effects/IEffectAction.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// The breaking effect of an obstacle, by its effect key.
enum class WatorHorse { eff_posui_lubian = 5, eff_posui_xiangzi = 6, eff_posui_zhulan = 7 };

class ScenceObsHp : public engine::Behaviour {
 public:
  static constexpr float kFlashSeconds = 0.05f;  // to red and back, twice

  // Takes `atk` hit points off; false (nothing done) once it is broken.
  bool Hurt(float atk);

  void Awake() override;

  void Reflect(engine::Fields& f) override {
    f("meshRenderer", meshRenderer);
    f("changeColor", changeColor);
    f("hp", hp);
    f("obsType", obsType);
  }

  std::shared_ptr<engine::Material> material;  // the renderer's own copy, so one flash shows on one obstacle
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Color curColor = engine::Color::white;  // "_Color" as authored
  engine::Color changeColor = engine::Color::red;
  float hp = 50;
  float curHp = 50;
  bool isDeath = false;
  IEffectAction* eff = nullptr;  // the breaking effect's spawner, kept for the run by the effect manager
  WatorHorse obsType = WatorHorse::eff_posui_lubian;

 private:
  void Flash();
  void Break();
};

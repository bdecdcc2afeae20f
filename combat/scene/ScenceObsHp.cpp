/*
 * Counts an obstacle's hit points down and shows the result: Hurt calls Flash while some are left
 * and Break once they reach zero.
 */
#include "combat/scene/ScenceObsHp.h"

#include "combat/effects/EffectManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"

void ScenceObsHp::Awake() {
  curHp = hp;
  isDeath = false;
  eff = EffectManager::Instance().GetEffAction(static_cast<unsigned>(obsType));
  if (meshRenderer) material = meshRenderer->material();
  if (material) curColor = material->GetColor("_Color");
}

bool ScenceObsHp::Hurt(float atk) {
  if (isDeath) return false;
  // With 50 points, hits of 20 leave 30, then 10, then -10, so the third one breaks it.
  curHp -= atk;
  if (curHp <= 0) {
    Break();
  } else {
    Flash();
  }
  return true;
}

void ScenceObsHp::Flash() {
  if (!material) return;
  // A hit during a flash would otherwise start from a half-changed colour and return to that;
  // ending the old tween and restoring curColor first prevents it. The two yoyo loops go out and
  // back, 0.1 seconds in total.
  engine::Tweens::Kill(material.get());
  material->SetColor("_Color", curColor);
  engine::Tweens::Color(material.get(), "_Color", changeColor, kFlashSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void ScenceObsHp::Break() {
  // Set first, so that further calls to Hurt return false.
  isDeath = true;
  if (material) {
    engine::Tweens::Kill(material.get());
    material->SetColor("_Color", curColor);
  }
  // The effects may have been set up after the scene loaded.
  if (!eff) eff = EffectManager::Instance().GetEffAction(static_cast<unsigned>(obsType));
  if (eff) {
    eff->Spawn(transform()->position(), engine::Vector3::one);
  } else {
    engine::Debug::LogWarning("Obstacle " + gameObject()->name() + " breaks without an effect: no spawner of kind " +
                              std::to_string(static_cast<int>(obsType)));
  }
  gameObject()->SetActive(false);
}

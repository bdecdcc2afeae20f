#pragma once
// One hurt arrow: points from the screen's centre toward the enemy that hit
// the player, fades out and gives itself back.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class HurtTipComponent : public engine::Behaviour {
 public:
  static constexpr float kFadeTime = 0.8f;
  static constexpr float kDistance = 200;  // interface units from the centre

  // Shows the arrow for the enemy `strId`; an enemy that no longer exists gives it back at once.
  void Show(const std::string& strId);
  void Recycle();

  bool isUse = false;
  std::string instanceId;
  engine::Ref<engine::Image> img_tip_1;
  engine::Ref<engine::RectTransform> rect_tran;

  void Reflect(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void PointAt(const engine::Transform& enemy);
};

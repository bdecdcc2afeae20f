#pragma once
// One level button of the level map: passed, current, locked, boss and
// reward-gun marks, and the start of its level. A tap on an unlocked level
// pays the energy, records the level, lifts the energy label and then offers a
// trial gun or starts the battle; a locked level only shows a toast.

#include <memory>
#include <vector>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/levels/LevelNodeData.h"

class LevelStateItem : public engine::Behaviour {
 public:
  static constexpr float kLabelRise = 50;  // canvas units the energy label climbs
  static constexpr float kLabelSeconds = 0.5f;
  static constexpr float kBossTipOffSeconds = 1;  // the boss tip's dark phase

  engine::Ref<engine::Button> EnterBtn;
  engine::Ref<engine::GameObject> LocklevelObj;  // state groups
  engine::Ref<engine::GameObject> CurlevelObj;
  engine::Ref<engine::GameObject> FinishlevelObj;
  engine::Ref<engine::GameObject> FlagLevelObj;
  engine::Ref<engine::GameObject> GunLevelObj;
  engine::Ref<engine::GameObject> BossLevelObj;
  engine::Ref<engine::GameObject> FinishBossInfo;
  engine::Ref<engine::GameObject> GunEffect;
  engine::Ref<engine::GameObject> BossOpenTips;
  engine::Ref<engine::Text> LevelText;  // the level number, in each look
  engine::Ref<engine::Text> LockLevelText;
  engine::Ref<engine::Text> FlagLevelTxt;
  engine::Ref<engine::Text> FinishLevelTxt;
  std::vector<std::shared_ptr<engine::Sprite>> GunSprites;  // reward-gun icons, matched by name
  engine::Ref<engine::Image> GunImg;
  engine::Ref<engine::Text> CostPhysicalTxt;  // the energy a start costs
  engine::Ref<engine::Transform> tran_costStrengh;

  bool isLockLevel = false;
  LevelNodeData curLevelNodeData;
  engine::Vector3 defultPos{-39, 271, 0};  // the energy label's rest position
  float rotateTime = 2;                    // seconds the boss tip stays lit
  std::shared_ptr<Timer> rotatetimer;

  void Awake() override;
  void OnDisable() override { CancelBlink(); }
  void OnDestroy() override { CancelBlink(); }
  // Draws the button for a level entry.
  void InitItemState(const LevelNodeData& data);
  void ClickEnter();

  void Reflect(engine::Fields& f) override {
    f("EnterBtn", EnterBtn);
    f("LocklevelObj", LocklevelObj);
    f("CurlevelObj", CurlevelObj);
    f("FinishlevelObj", FinishlevelObj);
    f("FlagLevelObj", FlagLevelObj);
    f("GunLevelObj", GunLevelObj);
    f("BossLevelObj", BossLevelObj);
    f("FinishBossInfo", FinishBossInfo);
    f("GunEffect", GunEffect);
    f("BossOpenTips", BossOpenTips);
    f("LevelText", LevelText);
    f("LockLevelText", LockLevelText);
    f("FlagLevelTxt", FlagLevelTxt);
    f("FinishLevelTxt", FinishLevelTxt);
    f("GunSprites", GunSprites);
    f("GunImg", GunImg);
    f("CostPhysicalTxt", CostPhysicalTxt);
    f("tran_costStrengh", tran_costStrengh);
  }

 private:
  void ShowGun(int gunId);
  // The boss tip: lit for rotateTime, dark for a second, and again.
  void BlinkBossTip();
  void CancelBlink();
  void ResetLabel();
};

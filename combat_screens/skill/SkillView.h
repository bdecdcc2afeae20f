/*
 * Binds the skill offer's widgets and its mediator into one screen type, and gives its name,
 * resource path and canvas layer 80.
 */
#pragma once

#include "combat_screens/skill/SkillViewComponent.h"
#include "combat_screens/skill/SkillViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class SkillView : public ScreenView<SkillView, SkillViewComponent, SkillViewMediator> {
 public:
  static constexpr const char* NAME = "SkillView";
  static constexpr const char* PATH = "SkillView.ui_skillview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};

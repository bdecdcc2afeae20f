/*
 * Ties the rating prompt's widgets to its mediator and gives the screen its name, its template
 * path and its layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/rating/GradeComponent.h"
#include "meta/rating/GradeViewMediator.h"

class GradeView : public ScreenView<GradeView, GradeComponent, GradeViewMediator> {
 public:
  static constexpr const char* NAME = "GradeView";
  static constexpr const char* PATH = "GradeView.ui_gradeview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_110;
};

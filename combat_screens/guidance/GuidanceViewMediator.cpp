#include "combat_screens/guidance/GuidanceViewMediator.h"

#include "combat_screens/guidance/GuidanceView.h"
#include "core/ui/Widgets.h"

std::vector<std::string> GuidanceViewMediator::ListNotificationInterests() {
  return {RegistEvent("GUIDANCE_VIEW_INIT", [this](const auto&) { Init(); }),
          // The tutorial enemy's position and kill are reported but not shown.
          RegistEvent("GUIDANCE_VIEW_ENEMYPOS", [](const auto&) {}),
          RegistEvent("GUIDANCE_VIEW_KILLENEMY", [](const auto&) {})};
}

void GuidanceViewMediator::Init() {
  GuidanceViewComponent& c = component();
  Show(c.obj_stage_start, false);
  Show(c.obj_stage_shoot, false);
  Show(c.obj_stage_move, false);
  Show(c.obj_upGrade, false);
  Show(c.obj_changeGun, false);
}

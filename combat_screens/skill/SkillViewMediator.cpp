#include "combat_screens/skill/SkillViewMediator.h"

#include <cmath>

#include "combat_screens/skill/SkillView.h"
#include "core/ui/GameExtensions.h"

std::vector<std::string> SkillViewMediator::ListNotificationInterests() {
  return {RegistEvent("SKILL_VIEW_SHOW", [](const auto&) {}),
          // The ad check answers nothing this screen shows.
          RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const auto&) {})};
}

void SkillViewMediator::OnRegister() {
  Mediator::OnRegister();
  GameExtensions::AddListenerWithSound(
      component().btn_giveUp.get(), [this] { view().OnHide(nullptr); }, "ui_button");
  DrawUnderline();
}

void SkillViewMediator::DrawUnderline() {
  SkillViewComponent& c = component();
  c.txt_unline->SetText("_");
  float one = c.txt_unline->preferredWidth();
  int n = one > 0 ? static_cast<int>(std::nearbyint(c.txt_giveUp->preferredWidth() / one)) : 1;
  std::string line = "_";
  for (int i = 1; i < n; ++i) line += "_";
  c.txt_unline->SetText(line);
}

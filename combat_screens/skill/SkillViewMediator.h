#pragma once
// The battle-start skill offer: unlimited ammunition or invincibility, free
// once and for an ad afterwards, or skip. The free state, the grants, the ads,
// the level tip and the texts come with the skill, ad and language modules;
// for now the skip button closes the screen.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class SkillView;

class SkillViewMediator : public ScreenMediator<SkillView> {
 public:
  static constexpr const char* NAME = "SkillViewMediator";

  explicit SkillViewMediator(SkillView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  // Underscores under the skip text, as many as fit its width (at least one).
  void DrawUnderline();
};

#pragma once
// The chapter select screen: a list of one chapter's levels. The list, its
// buttons and the texts come with the level table, the level managers and the
// language module; no screen sends "SELECT_VIEW_INIT".

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class SelectLevelView;

class SelectLevelViewMediator : public ScreenMediator<SelectLevelView> {
 public:
  static constexpr const char* NAME = "SelectLevelViewMediator";

  explicit SelectLevelViewMediator(SelectLevelView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
};

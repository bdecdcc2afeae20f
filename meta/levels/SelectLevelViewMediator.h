#pragma once
// The chapter select screen: the levels of one chapter as numbered buttons,
// passed ones pressable, each starting its level like the level map does. It
// opens on "SELECT_VIEW_INIT" with a chapter id; no screen of the game sends
// that yet.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "meta/levels/SelectItem.h"

class SelectLevelView;

class SelectLevelViewMediator : public ScreenMediator<SelectLevelView> {
 public:
  static constexpr const char* NAME = "SelectLevelViewMediator";

  explicit SelectLevelViewMediator(SelectLevelView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  std::vector<engine::Ref<SelectItem>> itemList;  // made so far, reused between openings

 private:
  // Lists chapter `chapterId`; a chapter without a map name is refused (logged) and the screen closes.
  void Init(int chapterId);
};

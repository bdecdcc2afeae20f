/*
 * Fills the chapter select screen when its notification arrives, matching a pool of buttons to the
 * chapter's levels. Buttons in itemList outlive an opening, so a fill hides the surplus, copies
 * the template for a shortfall and redraws those in use.
 */
#include "meta/levels/SelectLevelViewMediator.h"

#include "core/data/LanguageConfig.h"
#include "core/data/LevelConfigManager.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "meta/levels/SelectLevelView.h"

std::vector<std::string> SelectLevelViewMediator::ListNotificationInterests() {
  return {RegistEvent("SELECT_VIEW_INIT", [this](const auto& n) { Init(n->Body().AsInt()); })};
}

void SelectLevelViewMediator::OnRegister() {
  Mediator::OnRegister();
  component().txt_back->SetText(LanguageConfig::Select_back);
  HideOnClick(component().btn_back.get(), "ui_viewClose");
}

void SelectLevelViewMediator::Init(int chapterId) {
  SelectLevelViewComponent& c = component();
  const auto& names = LanguageConfig::Main_MapName;
  // Guards the names[chapterId - 1] access below.
  if (chapterId < 1 || chapterId > static_cast<int>(names.size())) {
    engine::Debug::LogError("SELECT_VIEW_INIT: no chapter " + std::to_string(chapterId) + " among the " +
                            std::to_string(names.size()) + " map names");
    view().OnHide(nullptr);
    return;
  }
  c.txt_title->SetText(names[chapterId - 1]);
  std::vector<int> levels = LevelConfigManager::Instance().GetScensLevel(chapterId);
  // With 12 buttons made and 10 levels to list, buttons 10 and 11 are hidden.
  for (std::size_t i = levels.size(); i < itemList.size(); ++i) Show(itemList[i], false);
  while (itemList.size() < levels.size())
    itemList.push_back(CopyUnder(c.item->gameObject(), c.tran_itemParent.get())->GetComponent<SelectItem>());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Needed for reused buttons, which a shorter chapter may have hidden.
    Show(itemList[i], true);
    itemList[i]->Init(static_cast<int>(i) + 1, levels[i], chapterId);
  }
  // The template is not in itemList, so the loops above do not hide it.
  Show(c.item, false);
}

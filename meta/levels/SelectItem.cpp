#include "meta/levels/SelectItem.h"

#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "meta/levels/ChapterManager.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelStart.h"
#include "meta/levels/SelectLevelView.h"
#include "meta/wallet/StrengthManager.h"

void SelectItem::Start() {
  GameExtensions::AddListenerWithSound(
      btn_select.get(), [this] { ClickEnterGame(); }, "ui_button");
}

void SelectItem::Init(int id, int lvId, int chapter) {
  Id = id;
  levelId = lvId;
  chapterId = chapter;
  txt_level->SetText(std::to_string(id));
  // A reused button may have shown a passed level before: the lock is drawn every time.
  bool unlocked = IsUnlocked();
  Show(obj_pass, unlocked);
  Show(obj_lock, !unlocked);
  btn_select->SetInteractable(unlocked);
}

void SelectItem::ClickEnterGame() {
  if (!ChapterManager::Instance().IsUnlockChapter(chapterId)) return;
  if (!IsUnlocked()) return;  // the unlocked level can have dropped since the list was drawn (the debug screen)
  if (!StrengthManager::Instance().CanStartGame()) {
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW", {LanguageConfig::NoEnoughStrengh, 2.0f});
    return;
  }
  LevelManager::Instance().SetCurSelectLv(levelId);
  LevelStart::OfferTrialOrStart();
  UIViewManager::Instance().HideView<SelectLevelView>();
}

bool SelectItem::IsUnlocked() const { return LevelManager::Instance().GetLv() >= levelId; }

#include "meta/debug/GMViewMediator.h"

#include "meta/debug/GMView.h"

void GMViewMediator::OnRegister() {
  Mediator::OnRegister();
  GMViewComponent& c = component();
  HideOnClick(c.btn_Close.get());
  c.btn_bgm->onClick.AddListener([this] {
    GameGlobalData::isSound = !GameGlobalData::isSound;
    ShowSoundLabel();
    view().OnHide(nullptr);
  });
  ShowSoundLabel();
}

void GMViewMediator::ShowSoundLabel() { component().txtBgm->SetText(GameGlobalData::isSound ? "关" : "开"); }

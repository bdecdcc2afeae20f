/*
 * Shows the sign-in state held by SignInManager and passes claims on to it. Fixed texts are set
 * once in OnRegister, while Fill rebuilds what changes: marks, highlight and buttons. After a
 * claim, ShowSigned puts up the signed look and Fill then redraws from the manager, so the final
 * picture follows the stored state even if the claim was refused. FillGunCycle takes over the
 * button choice until the gun is claimed.
 */
#include "meta/signin/SignInMediator.h"

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/signin/SignInManager.h"
#include "meta/signin/SignInView.h"

namespace {
SignInManager& SignIn() { return SignInManager::Instance(); }
}  // namespace

std::vector<std::string> SignInMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("SIGN_IN_VIEW_INIT", [this](const NotificationPtr&) { Fill(); }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                  [this](const NotificationPtr&) {
                    // A video may finish loading while the screen is closed or not yet filled; the
                    // button is then left to the next Fill, which checks it anyway.
                    if (_isInit) ShowVideoButtonState();
                  }),
  };
}

void SignInMediator::OnRegister() {
  Mediator::OnRegister();
  SignInComponent& c = component();
  HideOnClick(c.close.get(), "ui_button", [this] { _isInit = false; });
  GameExtensions::AddListenerWithSound(
      c.btnGet.get(), [this] { Claim(1); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.ads.get(), [this] { PlayRewardVideo(kVideoScene, [this] { Claim(2); }); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_adsGun.get(),
      [this] {
        // This call returns no result. If the gun could not be given, the day is still open and
        // Fill brings the claim button back.
        SignIn().SpecialSignIn();
        ShowSigned();
        Fill();
      },
      "ui_button");
  SetTexts();
}

// Runs only at registration, so the diamond amounts shown are those the manager holds at that
// moment. `days` must not exceed the manager's kCycleDays, since GetDiamonds has just that many
// entries.
void SignInMediator::SetTexts() {
  SignInComponent& c = component();
  c.txtTitle->SetText(LanguageConfig::signin_title);
  for (int i = 1; i <= days; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    if (at < c.txtDays.size()) c.txtDays[at]->SetText(TextFormat::Fill(LanguageConfig::signin_days, {std::to_string(i)}));
    if (at < c.txtDiamond.size()) c.txtDiamond[at]->SetText(std::to_string(SignIn().GetDiamonds()[at]));
  }
  c.txt_specialDay->SetText(TextFormat::Fill(LanguageConfig::signin_days, {std::to_string(days)}));
  c.txtBtnGet->SetText(LanguageConfig::Online_Claim);
  c.txtBtnAds->SetText(LanguageConfig::Online_Claim);
  c.txt_adsGun->SetText(LanguageConfig::Online_Claim);
  c.txtGot->SetText(LanguageConfig::signin_got);
}

// Signin's -1 for a refused claim can be ignored here, because Fill asks the manager again.
void SignInMediator::Claim(int multiplier) {
  SignIn().Signin(multiplier, component().transform()->position());
  ShowSigned();
  Fill();
}

void SignInMediator::ShowSigned() {
  SignInComponent& c = component();
  Show(c.obj_adsDiamond, false);
  Show(c.btnGet, false);
  Show(c.obj_adsGun, false);
  Show(c.txtGot, true);
}

void SignInMediator::ShowVideoButtonState() { component().ads->SetInteractable(IsRewardVideoLoaded(kVideoScene)); }

void SignInMediator::Fill() {
  SignInComponent& c = component();
  _isInit = true;
  // Highlights and claimed marks are cleared before new ones are set; otherwise those of a
  // finished cycle would stay after the count falls from 7 to 0.
  for (const auto& highlight : c.show) Show(highlight, false);
  ShowVideoButtonState();
  for (int day = 0; day < days && day < static_cast<int>(c.got.size()); ++day) Show(c.got[day], false);

  // The check may restart the cycle, so the day is read after it.
  const bool signed_ = SignIn().IsSignIn();
  const int day = SignIn().GetSignInDays();
  // With a count of 3, entries 0 to 2 get the claimed mark and entry 3, the fourth day, is the
  // next one to claim.
  for (int i = 0; i < day && i < static_cast<int>(c.got.size()); ++i) Show(c.got[i], true);
  Show(c.obj_adsDiamond, !signed_);
  Show(c.btnGet, !signed_);
  Show(c.txtGot, signed_);

  // Three states follow: gun still to be claimed, gun claimed but the diamond flag not yet set,
  // and diamond cycles. Each branch may override the button states set just above, so it has to
  // come after them.
  const bool gunClaimed = SignIn().IsClaimGun();
  if (!SignIn().IsDiamondType() && !gunClaimed) {
    FillGunCycle(day, signed_);
  } else if (!SignIn().IsDiamondType()) {
    // The gun cell stays in place with its claimed mark and no claim button is offered.
    Show(c.obj_Item7, false);
    Show(c.obj_specialItem, true);
    Show(c.obj_specialGot, true);
    Show(c.obj_adsDiamond, false);
    Show(c.btnGet, false);
    Show(c.obj_adsGun, false);
  } else {
    // Diamond cycles swap the gun cell for the ordinary seventh cell. Today's highlight appears
    // only while the day is unsigned.
    Show(c.obj_specialItem, false);
    Show(c.obj_adsGun, false);
    Show(c.obj_Item7, true);
    if (!signed_ && day < static_cast<int>(c.show.size())) Show(c.show[day], true);
  }
}

// Expects `day` and `signed_` as read after IsSignIn, and decides the claim buttons anew over what
// Fill has set.
void SignInMediator::FillGunCycle(int day, bool signed_) {
  SignInComponent& c = component();
  Show(c.obj_Item7, false);
  Show(c.obj_specialItem, true);
  Show(c.obj_specialGot, false);
  const SignInConfigStruct* row = SignIn().GetConfigStruct(SignInManager::kGunRowId);
  // If the gun's row or the gun itself is not found, the cell stays visible with an empty name.
  const GunConfigStruct* gun = row ? PlayerManager::Instance().playerData.GetGunDataById(row->RewardCount) : nullptr;
  c.txt_specialName->SetText(gun ? gun->GunName : "");
  const int gunDay = days - 1;  // the gun is the seventh day's reward
  // The list's length comes from the screen's data, so an index past its end simply shows no
  // highlight.
  auto highlight = [&](int index) {
    if (index < static_cast<int>(c.show.size())) Show(c.show[index], true);
  };
  if (day >= days) {
    Show(c.obj_specialGot, signed_);
    Show(c.btnGet, false);
    Show(c.obj_adsDiamond, false);
    Show(c.obj_adsGun, !signed_);
    if (!signed_) highlight(days);
  } else if (day == gunDay) {
    // Six days are signed and the gun is next, so both diamond claims give way to the gun's
    // button.
    Show(c.btnGet, false);
    Show(c.obj_adsDiamond, false);
    Show(c.obj_adsGun, !signed_);
    if (!signed_) highlight(gunDay);
  } else {
    // An ordinary diamond day, counts 0 to 5: the plain and the doubled claim are offered
    // together.
    Show(c.btnGet, !signed_);
    Show(c.obj_adsDiamond, !signed_);
    Show(c.obj_adsGun, false);
    if (!signed_) highlight(day);
  }
  Show(c.txtGot, signed_);
}

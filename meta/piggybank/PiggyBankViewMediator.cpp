/*
 * Shows the bank's state on each opening and offers one of two ways to empty it, a purchase or a
 * series of videos. The numbers come from StorageDiamondManager, and CountryConfig decides which
 * offer appears. A purchase goes through InAppPayManager, while the video path counts and pays out
 * through the bank directly. Both paths report the total to analytics, so each reads it before the
 * bank is emptied.
 */
#include "meta/piggybank/PiggyBankViewMediator.h"

#include "core/data/CountryConfig.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "core/framework/TextFormat.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "services/AnalyzeManager.h"
#include "services/InAppPayManager.h"

namespace {

StorageDiamondManager& Bank() { return StorageDiamondManager::Instance(); }

// What the purchase charges: the bank's row of the shop table; its built-in price when the row is missing.
double Price() {
  const auto& rows = InAppPayManager::Instance().ShopConfigDicts;
  auto row = rows.find(InAppPayManager::Piggy_bank);
  return row == rows.end() ? Bank().GetBuyCost() : row->second.PriceCount;
}

std::string Coloured(const char* colour, int value) {
  return std::string("<Color=") + colour + ">" + std::to_string(value) + "</Color>";
}

}  // namespace

std::vector<std::string> PiggyBankViewMediator::ListNotificationInterests() {
  return {RegistEvent("PIGGYBANK_VIEW_INIT", [this](const auto&) { Init(); })};
}

void PiggyBankViewMediator::OnRegister() {
  Mediator::OnRegister();
  PiggyBankViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Piggy_Title);
  c.txt_tips->SetText(LanguageConfig::Piggy_Tips);
  HideOnClick(c.btn_close.get(), "ui_viewClose");
  GameExtensions::AddListenerWithSound(
      c.btn_buy.get(), [this] { Buy(); }, "ui_select");
  GameExtensions::AddListenerWithSound(
      c.btn_Ad.get(), [this] { WatchVideo(); }, "ui_select");
}

void PiggyBankViewMediator::Init() {
  PiggyBankViewComponent& c = component();
  // With 150 diamonds of 250 the bar stands at 0.6, which is the point where the payout opens.
  c.img_slider->SetFillAmount(Bank().GetProcess());
  c.txt_diamondCount->SetText(std::to_string(Bank().GetTotalDiamond()));
  c.txt_buyBtn->SetText("$" + NumberText::RoundTrip(Price()));
  c.txt_middle->SetText(std::to_string(Bank().GetLimitCount()));
  c.txt_max->SetText(std::to_string(Bank().GetMaxCount()));
  ShowVideoCount();
  const bool videos = CountryConfig::Instance().ISOFFSHOP();
  const bool canBuy = Bank().IsCanBuy();
  Show(c.btn_buy, !videos);
  Show(c.btn_Ad, videos);
  // In purchase mode the button stays visible below the threshold but cannot be pressed: 149
  // diamonds disable it, 150 enable it.
  c.btn_buy->SetInteractable(canBuy);
  c.btn_Ad->SetInteractable(canBuy);
  // Shown again first because an earlier opening in video mode may have hidden them.
  Show(c.txt_tips, true);
  Show(c.btn, true);
  if (!videos) {
    c.txt_tips->SetText(LanguageConfig::Piggy_Tips);
    return;
  }
  // Video mode hides the whole offer below the threshold, where purchase mode only disables its
  // button.
  Show(c.btn, canBuy);
  Show(c.txt_tips, canBuy);
  Show(c.btn_Ad, canBuy);
  if (canBuy) {
    // With 4 videos watched and 180 diamonds saved, the tip is filled with 6 and 180, while the
    // button label ends in 4/10.
    const int videosLeft = Bank().GetVedioCountMax() - Bank().GetVedioCount();
    c.txt_tips->SetText(TextFormat::Fill(LanguageConfig::Piggy_Tips_Cn, {Coloured("5EEA4B", videosLeft),
                                                                          Coloured("87F4FE", Bank().GetTotalDiamond())}));
  }
}

void PiggyBankViewMediator::Close() { view().OnHide(nullptr); }

void PiggyBankViewMediator::ShowVideoCount() {
  component().txt_adGetBtn->SetText(LanguageConfig::Online_Claim + " " + std::to_string(Bank().GetVedioCount()) + "/" +
                                    std::to_string(Bank().GetVedioCountMax()));
}

void PiggyBankViewMediator::Buy() {
  const int total = Bank().GetTotalDiamond();  // the grant empties the bank before the answer reaches here
  InAppPayManager::Instance().Pay(
      InAppPayManager::Piggy_bank,
      [this, total](bool success) {
        // A failed purchase leaves the screen open; the result is reported either way.
        if (success) Close();
        AnalyzeManager::Instance().PiggyBankBuyResult(success, total);
      },
      component().transform()->position());
}

void PiggyBankViewMediator::WatchVideo() {
  // Checked before the video starts, so no video is played for a bank that cannot pay out.
  if (!Bank().IsCanBuy()) return;
  PlayRewardVideo(kVideoScene, [this] {
    if (!Bank().IsCanBuy()) return;  // paid out while the video played
    Bank().AddVedioCount();
    ShowVideoCount();
    // Reports the count after the increment, so the first video is reported as 1.
    AnalyzeManager::Instance().PiggyBankBuyAds(Bank().GetVedioCount());
    // Videos one to nine end here with the screen still open; the tenth brings the count to 10 and
    // goes on to the payout.
    if (!Bank().IsFullVedioCount()) return;
    Close();
    // Has to precede BuyAndClean, which sets the total to 0.
    AnalyzeManager::Instance().PiggyBankBuyAdsResult(Bank().GetTotalDiamond());
    Bank().BuyAndClean(component().transform()->position());
  });
}

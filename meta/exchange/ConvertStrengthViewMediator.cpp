/*
 * Fills in the energy exchange's own steps on top of the shared diamond exchange: labels, the
 * shown amount, the conversion and a video offer. The base class picks the count and calls Convert
 * only when the balance covers it. Convert and a watched video both end in Close, which also takes
 * the native ad down.
 */
#include "meta/exchange/ConvertStrengthViewMediator.h"

#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/wallet/CostManager.h"
#include "services/AnalyzeManager.h"
#include "services/InAppPayManager.h"

void ConvertStrengthViewMediator::OnRegister() {
  // The base registration calls SetTexts and wires the close, convert and step controls, so only
  // the video button is left to add.
  DiamondExchangeMediator::OnRegister();
  component().btn_getStrength->onClick.AddListener([this] { WatchVideo(); });
}

void ConvertStrengthViewMediator::SetTexts() {
  ConvertStrengthViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::ConvertStrength_title);
  c.txt_convertBtn->SetText(LanguageConfig::ConvertStrength_convert);
  c.txt_getDiamond->SetText(LanguageConfig::ConvertStrength_getDiamond);
  c.txt_tip->SetText(LanguageConfig::ConvertStrength_tip);
  c.txt_strengthCount->SetText(std::to_string(strengthCount));
}

void ConvertStrengthViewMediator::ShowAmount() {
  // One diamond buys one energy, so the count is shown unconverted: 6 diamonds read as 6 energy.
  component().txt_coinCount->SetText(GameUtils::FloatToUnit(static_cast<float>(diamondCount)));
}

void ConvertStrengthViewMediator::Convert() {
  AnalyzeManager::Instance().ExchangeStrength(diamondCount);
  glm::vec3 from = component().transform()->position();
  SendNotification("CONVERTSTRENGH_UPDATE_ANIM", std::vector<engine::Value>{diamondCount, engine::Value(from), ""});
  CostManager::Instance().CostDiamond(diamondCount, "exchangeStrength");
  AudioManager::Instance().PlaySound("ui_payment");
  Close();
}

void ConvertStrengthViewMediator::WatchVideo() {
  MerrowGames::AdManager& ads = MerrowGames::AdManager::Instance();
  // With no video loaded the press does nothing and the screen stays open.
  if (!ads.IsLoad(kVideoId, kVideoScene)) return;
  ads.ShowVideo(kVideoId, kVideoScene, [this](bool isShow) {
    AnalyzeManager::Instance().ShowVedio(kVideoScene, isShow);
    // Both outcomes are reported above, but false earns no energy credit and leaves the screen
    // open.
    if (!isShow) return;
    InAppPayManager::Instance().AddEnergyAdCount(component().btn_getStrength->transform()->position());
    Close();
  });
}

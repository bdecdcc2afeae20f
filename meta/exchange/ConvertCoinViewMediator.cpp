/*
 * Supplies the gold side of the diamond exchange: its texts, the amount shown and the trade.
 * ShowAmount and Convert both multiply Rate() by diamondCount, so the figure shown and the gold
 * sent come from the same product.
 */
#include "meta/exchange/ConvertCoinViewMediator.h"

#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/wallet/CostManager.h"
#include "services/AnalyzeManager.h"

// A reward of 100.9 becomes 100, then 33.3, then 33 gold per diamond. A reward below 3 gives 0.
int ConvertCoinViewMediator::Rate() {
  auto firstWin = static_cast<float>(static_cast<int>(LevelRewardManager::Instance().GetNewLvReward()));
  return static_cast<int>(firstWin / 3.0f);
}

void ConvertCoinViewMediator::SetTexts() {
  ConvertCoinViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::ConvertCoin_title);
  c.txt_convertBtn->SetText(LanguageConfig::ConvertCoin_convert);
  c.txt_getDiamond->SetText(LanguageConfig::ConvertCoin_getDiamond);
}

void ConvertCoinViewMediator::ShowAmount() {
  component().txt_coinCount->SetText(GameUtils::FloatToUnit(static_cast<float>(Rate()) * diamondCount));
}

void ConvertCoinViewMediator::Convert() {
  AnalyzeManager::Instance().ExchangeGold(diamondCount);
  const float gold = static_cast<float>(Rate()) * diamondCount;
  CostManager::Instance().CostDiamond(diamondCount, "exchangeGold");
  Close();
  AudioManager::Instance().PlaySound("ui_payment");
  // Read after Close, so the component must still exist once the screen is closed.
  glm::vec3 from = component().btn_convert->transform()->position();
  SendNotification("GOLD_UPDATE_ANIM",
                   std::vector<engine::Value>{static_cast<double>(gold), engine::Value(from), "convert"});
}

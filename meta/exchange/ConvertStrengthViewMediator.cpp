#include "meta/exchange/ConvertStrengthViewMediator.h"

#include "core/framework/GameUtils.h"
#include "meta/exchange/ConvertStrengthView.h"

void ConvertStrengthViewMediator::OnRegister() {
  DiamondExchangeMediator::OnRegister();
  component().txt_strengthCount->SetText(std::to_string(strengthCount));
}

void ConvertStrengthViewMediator::ShowAmount() {
  component().txt_coinCount->SetText(GameUtils::FloatToUnit(static_cast<float>(diamondCount)));
}

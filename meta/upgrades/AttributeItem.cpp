/*
 * Draws one attribute's level, value and price from PlayerManager and hands a press to
 * AttributeManager. The item does not redraw itself after a purchase; BuyLevel sends
 * MAIN_VIEW_REFRESH for that.
 */
#include "meta/upgrades/AttributeItem.h"

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/upgrades/AttributeManager.h"

void AttributeItem::Init() {
  btn_lvUp->onClick.AddListener([this] { ClickLvUP(); });
}

void AttributeItem::Refresh() {
  const PlayerManager& player = PlayerManager::Instance();
  // Entry 0 is the value text and entry 1 the price text, hence the size check before either is
  // used.
  std::vector<std::string> data = player.GetLvData(AttributeType);
  if (data.size() < 2) return;  // an unknown attribute, logged by the player's data
  bool hp = AttributeType == PlayerAttribute::HpAttribute;
  txt_title->SetText(hp ? LanguageConfig::Main_HpAttribute + std::to_string(player.GetCurHpLv())
                        : LanguageConfig::Main_attackAttribute + std::to_string(player.GetCurFireLv()));
  txt_showValue->SetText(data[0]);
  if (player.IsMaxLevel(AttributeType)) {
    Show(obj_coin, false);
    Show(txt_max, true);
    txt_max->SetText(LanguageConfig::MaxLv);
    Show(obj_enoughCoin, false);
    // The top level borrows the unaffordable look, with the price group hidden.
    Show(obj_noEnoughCoin, true);
    Show(obj_tip, false);
    btn_lvUp->SetInteractable(false);
    return;
  }
  Show(obj_coin, true);
  Show(txt_max, false);
  txt_costCoin->SetText(data[1]);
  txt_noEnoughCoin->SetText(data[1]);
  // The button is not switched off when gold is short: pressing it then opens the coin exchange
  // through BuyLevel.
  bool affordable = AttributeManager::CanAffordLevel(AttributeType);
  Show(obj_enoughCoin, affordable);
  Show(obj_tip, affordable);
  Show(obj_noEnoughCoin, !affordable);
}

void AttributeItem::ClickLvUP() {
  // Effects play only for a level really bought.
  if (!AttributeManager::Instance().BuyLevel(AttributeType)) return;
  for (const engine::Ref<engine::ParticleSystem>& effect : particleSystems)
    if (effect) effect->Play();
}

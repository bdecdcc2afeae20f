/*
 * Connects the debug screen's buttons to the managers they change. OnRegister attaches the
 * handlers once; the field is read only when its button is clicked, then parsed, checked and
 * passed to the small function given for that button. Bad input ends in Refuse, which logs and
 * leaves the game's state alone.
 */
#include "meta/debug/GMViewMediator.h"

#include "core/data/GameJson.h"
#include "core/framework/NumberText.h"
#include "engine/core/Debug.h"
#include "meta/debug/GMManager.h"
#include "meta/debug/GMView.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/CostManager.h"
#include "meta/wallet/StrengthManager.h"

namespace {

// Zero and negatives pass, so typing 0 takes an override off again.
bool AnyNumber(int) { return true; }
// Keeps negative amounts away from the Add calls: -5 is refused, 0 passes.
bool AnAmount(int n) { return n >= 0; }

// Only logs; the caller is the one that skips `apply`. `why` continues the sentence, so it starts
// with "which".
void Refuse(const engine::Ref<engine::InputField>& field, const std::string& text, const std::string& why) {
  engine::Debug::LogWarning("GM: " + field->gameObject()->name() + " holds \"" + text + "\", " + why +
                            "; nothing is set");
}

}  // namespace

void GMViewMediator::OnRegister() {
  Mediator::OnRegister();
  GMViewComponent& c = component();
  HideOnClick(c.btn_Close.get());
  c.btn_bgm->onClick.AddListener([this] {
    GameGlobalData::isSound = !GameGlobalData::isSound;
    ShowSoundLabel();
    view().OnHide(nullptr);
  });
  // The table's size is read at each click, not at binding. With 40 rows, 1 and 40 pass while 0
  // and 41 are refused.
  BindInt(
      c.btn_lv, c.inputField_lv, [](int lv) { return lv >= 1 && lv <= static_cast<int>(GameJson::LevelConfigJson.size()); },
      [this](int lv) {
        // The level is set before the notification goes out, so its listeners find the new one.
        LevelManager::Instance().SetLVGM(lv);
        SendNotification("MAIN_VIEW_INIT");
      });
  // The added currencies refresh the menu themselves; no battle is to be restarted.
  BindInt(c.btn_addCoin, c.inputField_addCoin, AnAmount, [](int n) { CostManager::Instance().AddCoin(n); });
  BindInt(c.btn_diamond, c.inputField_addDiamond, AnAmount, [](int n) { CostManager::Instance().AddDiamond(n); });
  BindInt(c.btn_strength, c.inputField_Strength, AnAmount, [](int n) { StrengthManager::Instance().AddStrenght(n); });
  BindInt(c.btn_Focal, c.inputField_Focal, AnyNumber, [](int n) { GMManager::Instance().focal = n; });
  BindInt(c.btn_Vibrate, c.inputField_Vibrate, AnyNumber, [](int n) { GMManager::Instance().vibrate = n; });
  BindFloat(c.btn_GunInterval, c.inputField_GunInterval, [](float s) { GMManager::Instance().interval = s; });
  BindInt(c.btn_Speed, c.inputField_Speed, AnyNumber, [](int n) { GMManager::Instance().speed = n; });
  ShowSoundLabel();
}

// Keeps an empty field, which is passed over silently, apart from text that fails to parse, which
// is logged.
std::optional<std::string> GMViewMediator::Typed(const engine::Ref<engine::InputField>& field) {
  if (field->text().empty()) return std::nullopt;
  return field->text();
}

void GMViewMediator::BindInt(const engine::Ref<engine::Button>& button, const engine::Ref<engine::InputField>& field,
                             std::function<bool(int)> accept, std::function<void(int)> apply) {
  // The handler runs long after this call returns, so it keeps its own field reference and
  // functions. It also uses `this`, so the mediator must live as long as the listener can fire.
  button->onClick.AddListener([this, field, accept = std::move(accept), apply = std::move(apply)] {
    if (std::optional<std::string> text = Typed(field)) {
      std::optional<int> number = NumberText::ParseInt(*text);
      if (!number) {
        Refuse(field, *text, "which is no whole number");
      } else if (!accept(*number)) {
        Refuse(field, *text, "which is out of range");
      } else {
        apply(*number);
      }
    }
    view().OnHide(nullptr);
  });
}

// Has no range check: any number that parses reaches `apply`, narrowed from double to float.
void GMViewMediator::BindFloat(const engine::Ref<engine::Button>& button, const engine::Ref<engine::InputField>& field,
                               std::function<void(float)> apply) {
  button->onClick.AddListener([this, field, apply = std::move(apply)] {
    if (std::optional<std::string> text = Typed(field)) {
      std::optional<double> number = NumberText::ParseDouble(*text);
      if (number) {
        apply(static_cast<float>(*number));
      } else {
        Refuse(field, *text, "which is no number");
      }
    }
    view().OnHide(nullptr);
  });
}

void GMViewMediator::ShowSoundLabel() { component().txtBgm->SetText(GameGlobalData::isSound ? "关" : "开"); }

/*
 * Energy is held as a whole number, which is checked, spent and saved, and as a fractional total
 * that collects credits. Every method that changes one brings the other in line, so a later credit
 * starts from the right amount.
 */
#include "meta/wallet/StrengthManager.h"

#include <cmath>

#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "meta/exchange/ConvertStrengthView.h"

namespace {

void Refresh() { ApplicationFacade::Instance().SendNotification("MAIN_VIEW_REFRESH"); }

}  // namespace

void StrengthManager::Init() {
  curStrenght = StoredInt::Read(kKey, defultStrenght, StoredInt::IsCount);
  tempCount = curStrenght;
  _loaded = true;
}

void StrengthManager::Save() {
  if (!StoredState::CanSave(_loaded, "StrengthManager")) return;
  _prefs.SetInt(kKey, curStrenght);
}

int StrengthManager::GetDefultStrenght() const { return defultStrenght; }

int StrengthManager::GetCurStrenght() const { return curStrenght; }

int StrengthManager::GetPlayStrenght() const { return playStrenght; }

bool StrengthManager::CanStartGame() {
  if (curStrenght < playStrenght) {
    UIViewManager::Instance().ShowView<ConvertStrengthView>(ConvertStrengthView::kOpening);
    return false;
  }
  curStrenght -= playStrenght;
  // A battle drops any collected fraction: a total of 5.6 shows as 5, and after paying 2 both
  // values are 3.
  tempCount = curStrenght;
  return true;
}

void StrengthManager::AddStrenght(double num) {
  // Two credits of 0.5 on 30 leave 30 and then 31, where flooring each alone would add nothing.
  tempCount += num;
  curStrenght = static_cast<int>(std::floor(static_cast<float>(tempCount)));
  Refresh();
}

void StrengthManager::DayToReset() {
  // Energy above the daily level, say 45 from rewards, must not be cut back to 30.
  if (curStrenght > defultStrenght) return;
  curStrenght = defultStrenght;
  tempCount = curStrenght;
  Refresh();
}

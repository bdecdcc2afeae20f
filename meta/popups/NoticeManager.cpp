/*
 * Keeps one flag per menu dot and sends them all out on a repeating timer. Each tick recomputes
 * the flags from the shop, mission and sign-in managers, then sends one notification per flag,
 * changed or not.
 */
#include "meta/popups/NoticeManager.h"

#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/signin/SignInManager.h"
#include "meta/weaponshop/WeaponShopManager.h"

void NoticeManager::Init() {
  if (dic.empty()) {
    for (NoticeType type : {NoticeType::WeaponShop, NoticeType::DailyMission, NoticeType::SignIn}) dic[type] = false;
  }
  if (!timer) {
    // GetTime is read once, at registration and before any tick, so the timer is given the
    // 1-second period.
    timer = Timer::Register(
        GetTime(),
        [this] {
          CheckAndShow();
          ++times;
        },
        nullptr, true);
  }
}

void NoticeManager::CheckAndShow() {
  CheckShowNotice();
  for (const auto& [type, shown] : dic) {
    ApplicationFacade::Instance().SendNotification(shown ? "NOTICE_SHOW" : "NOTICE_SHOW_CLOSE", static_cast<int>(type));
  }
}

void NoticeManager::CheckShowNotice() {
  // Outside these two states the old flags stay, and CheckAndShow still sends them.
  if (GameGlobalData::GameState != "GAME_MAIN" && GameGlobalData::GameState != "GAME_SIGNIN") return;
  dic[NoticeType::WeaponShop] = WeaponShopManager::Instance().IsEnoughMoney();
  dic[NoticeType::DailyMission] = DailyMissionManager::Instance().HasFinishMissions();
  dic[NoticeType::SignIn] = !SignInManager::Instance().IsSignIn();
}

bool NoticeManager::IsShow(NoticeType type) const {
  auto found = dic.find(type);
  return found != dic.end() && found->second;
}

// Changes only the stored flag; the dot itself follows at the next CheckAndShow.
void NoticeManager::ResetShow(NoticeType type) { dic[type] = false; }

float NoticeManager::GetTime() const { return times == 0 ? time[0] : time[1]; }

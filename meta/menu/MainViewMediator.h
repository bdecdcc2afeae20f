#pragma once
// The main menu: the wallet counters and their pulses, the red dots, the
// air-drop button's flight, the supply box button and the buttons that open
// the other screens. Its first initialisation starts the menu's loading chain
// ("LOAD_CAMERA") and opens the toast screen.
//
// The energy counter, the upgrade items, the level map, the gold pool, the
// feature gates of the side buttons, the supply box's shelf and countdown,
// the pop-up queue, the mission tips, the tutorial and the texts come with
// their managers.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class MainView;

class MainViewMediator : public ScreenMediator<MainView> {
 public:
  static constexpr const char* NAME = "MainViewMediator";

  explicit MainViewMediator(MainView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  bool isInitLoading = false;  // the first initialisation has run
  bool isInit = false;         // initialised and not hidden since
  bool isTimerOver = false;    // the supply box can be opened

 private:
  void Init();
  void Refresh();
  void AirDropFly();
  void PlayCounterAnim(int counter);
  void ShowNotice(int noticeType, bool show);
  void ShowSupplyBox();
  void CloseSupplyBox();
  void HideAirDrop();
  void ClickSupply();
};

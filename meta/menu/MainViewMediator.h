#pragma once
// The main menu: energy, gold and diamond counters with their pulses and plus
// buttons, the level map, the upgrade items, the gold pool filling round by
// round, the feature buttons sliding in as their features open, their red
// dots, the supply box and its countdown, the air-drop button's flight, and
// the buttons that open the other screens. Its first initialisation starts the
// menu's loading chain ("LOAD_CAMERA"), binds the upgrade items, opens the
// toast screen and starts the gold pool; every initialisation rebuilds the map,
// opens the queued pop-up, starts the air-drop and mission-tip timers and,
// shortly after, the tutorial's menu step.

#include <memory>
#include <string>
#include <vector>

#include "core/framework/Timer.h"
#include "core/ui/ScreenMediator.h"
#include "engine/ui/RectTransform.h"

class MainView;

class MainViewMediator : public ScreenMediator<MainView> {
 public:
  static constexpr const char* NAME = "MainViewMediator";
  static constexpr float kMissionTipSeconds = 1;
  static constexpr float kGuidanceSeconds = 0.1f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kClosedOffset = 200;  // how far past its place a closed feature button waits
  static constexpr float kBoxTickSeconds = 1;

  explicit MainViewMediator(MainView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  bool isInitLoading = false;       // the first initialisation has run
  bool isInit = false;              // initialised and not hidden since
  std::shared_ptr<Timer> timer;     // the mission tips, 1 s after each initialisation
  std::shared_ptr<Timer> boxTimer;  // the supply box's countdown, every second while it runs
  bool isTimerOver = false;         // the supply box can be opened
  float rightDistance = 0;          // the weapons button's local x in the template
  float moveDistance = 175;         // half the travel of the gold pool's moving image

 private:
  void Init();
  void Refresh();
  // The gated feature buttons slide in, or wait out of view.
  void EnableAnim();
  void ShowGoldPool(bool full);
  void CollectGoldPool();
  void AirDropFly();
  void HideAirDrop();
  void PlayCounterAnim(int counter);
  void ShowNotice(int noticeType, bool show);
  void ShowSupplyBox();
  void ShowSupplyBoxReady();
  void TickSupplyBox();
  void CloseSupplyBox();
  void StopBoxTimer();
  void ClickSupply();
};

#pragma once
// What the gold and the energy exchange share: a number of diamonds picked
// with a minus and a plus control (a press steps once; holding repeats every
// frame after half a second), kept between 1 and the diamond balance, shown
// in red while the balance is short, and converted by the screen's own rule;
// too few diamonds to convert lead to the free-diamond screen. A native ad
// shows with the screen and goes on every way out.

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameGlobalData.h"
#include "core/framework/PluginExtensions.h"
#include "core/framework/Timer.h"
#include "core/ui/CustomEventHandler.h"
#include "core/ui/ScreenMediator.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Color.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "services/AdManager.h"

template <class View>
class DiamondExchangeMediator : public ScreenMediator<View> {
 public:
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr const char* kNativeScene = "ConvertCoinView";  // both screens report as the gold one

  std::vector<std::string> ListNotificationInterests() override {
    return {this->RegistEvent(View::kOpening, [this](const auto&) { Init(); })};
  }

  void OnRegister() override {
    Mvc::Patterns::Mediator::OnRegister();
    auto& c = this->component();
    SetTexts();
    GameExtensions::AddListenerWithSound(
        c.btn_close.get(), [this] { Close(); }, "ui_viewClose");
    c.btn_getDiamond->onClick.AddListener([this] { OpenGetDiamonds(); });
    c.btn_convert->onClick.AddListener([this] {
      if (GameGlobalData::diamond < diamondCount) {
        OpenGetDiamonds();
      } else {
        Convert();
      }
    });
    BindHold(*c.eventHandler_reduce, isReduce, reduceTimer, [this] { Step(-1); });
    BindHold(*c.eventHandler_add, isAdd, addTimer, [this] { Step(1); });
    c.eventHandler_reduce->update = [this] {
      if (isReduce) Step(-1);
      if (isAdd) Step(1);
    };
  }

  int diamondCount = 1;   // at least 1
  bool isReduce = false;  // repeating while held
  bool isAdd = false;

 protected:
  using ScreenMediator<View>::ScreenMediator;

  // The fixed labels, once at registration.
  virtual void SetTexts() = 0;
  // The count the screen opens with, for a diamond balance.
  virtual int StartCount(int diamonds) const = 0;
  // What the count buys, in the amount text.
  virtual void ShowAmount() = 0;
  // Spends the diamonds, closes and sends what they buy on its flight to the menu; the balance covers the count.
  virtual void Convert() = 0;

  void Redraw() {
    auto& c = this->component();
    const engine::Color& color = GameGlobalData::diamond < diamondCount ? engine::Color::red : engine::Color::white;
    c.txt_diamondCount->SetColor(color);
    c.txt_convertBtn->SetColor(color);
    c.txt_diamondCount->SetText(std::to_string(diamondCount));
    ShowAmount();
  }
  // Hides the screen and takes its native ad down.
  void Close() {
    this->view().OnHide(nullptr);
    MerrowGames::AdManager::Instance().RemoveNative();
  }

 private:
  void Init() {
    // A press that was never released (the screen closed under the finger) must not keep stepping.
    StopHold(isReduce, reduceTimer);
    StopHold(isAdd, addTimer);
    diamondCount = StartCount(GameGlobalData::diamond);
    Redraw();
    MerrowGames::AdManager::Instance().ShowNative("native", kNativeScene);
  }
  void Step(int by) {
    int next = diamondCount + by;
    if (next < 1 || (by > 0 && next > GameGlobalData::diamond)) return;
    diamondCount = next;
    Redraw();
  }
  static void StopHold(bool& repeating, std::shared_ptr<Timer>& timer) {
    repeating = false;
    PluginExtensions::CancelGracefully(timer);
    timer.reset();
  }
  // A press steps at once and starts repeating after the hold delay; release or leaving stops it.
  void BindHold(CustomEventHandler& handler, bool& repeating, std::shared_ptr<Timer>& timer,
                std::function<void()> step) {
    handler.ActionPointerDown = [&repeating, &timer, step](engine::PointerEventData&) {
      step();
      timer = Timer::Register(kHoldSeconds, [&repeating] { repeating = true; });
    };
    auto stop = [&repeating, &timer](engine::PointerEventData&) { StopHold(repeating, timer); };
    handler.ActionPointerUp = stop;
    handler.ActionPointerExit = stop;
  }
  void OpenGetDiamonds() {
    Close();
    UIViewManager::Instance().ShowView<GetDiamondsView>("GETDIAMONDS_VIEW_INIT");
  }

  std::shared_ptr<Timer> reduceTimer;
  std::shared_ptr<Timer> addTimer;
};

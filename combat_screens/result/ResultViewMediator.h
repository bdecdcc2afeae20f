#pragma once
// The result screen: the win or loss header and the way back to the main menu
// ("GAME_MAIN"). The gold, the offers, the piggy-bank drop, the videos, the
// crediting of the gold and the texts come with the reward, wallet, piggy-bank,
// weapon and ad modules.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class ResultView;

class ResultViewMediator : public ScreenMediator<ResultView> {
 public:
  static constexpr const char* NAME = "ResultViewMediator";

  explicit ResultViewMediator(ResultView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init(bool won);
  void CloseView();
  void ClickNoThank();
};

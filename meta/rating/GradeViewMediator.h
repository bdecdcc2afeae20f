#pragma once
// The rating prompt: one to five stars, then submit or not now. Recording the
// rating and opening the store page come with the rating manager.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class GradeView;

class GradeViewMediator : public ScreenMediator<GradeView> {
 public:
  static constexpr const char* NAME = "GradeViewMediator";

  explicit GradeViewMediator(GradeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  // Lights the stars up to and including `index`.
  void OnClickStar(int index);

 private:
  int _tempIndex = 4;  // the chosen star, from 0; five stars until the player picks
};

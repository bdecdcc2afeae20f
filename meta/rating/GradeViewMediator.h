#pragma once
// The rating prompt: one to five stars, then submit or not now. Submitting
// marks the game rated for good and, for four or five stars, opens the store
// page when the build names one; not now only closes it.

#include <string>
#include <vector>

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenMediator.h"

class GradeView;

class GradeViewMediator : public ScreenMediator<GradeView> {
 public:
  static constexpr const char* NAME = "GradeViewMediator";
  static constexpr int kStoreFromStar = 3;  // the chosen star index, from 0, from which the store page opens

  explicit GradeViewMediator(GradeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  // Lights the stars up to and including `index`.
  void OnClickStar(int index);

  std::string storeUrl = GameGlobalData::GARDE_URL;  // empty: submitting opens nothing

 private:
  void Submit();

  int _tempIndex = 4;  // the chosen star, from 0; five stars until the player picks
};

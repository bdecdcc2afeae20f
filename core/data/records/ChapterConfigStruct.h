#pragma once
// One chapter's rewards; shipped but read by nothing.

#include <string>

#include "engine/core/Fields.h"

struct ChapterConfigStruct {
  int ID = 0;
  int WinGold = 0;
  int WinDiamond = 0;
  int WinEnergy = 0;
  std::string uiPath;

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("WinGold", WinGold);
    f("WinDiamond", WinDiamond);
    f("WinEnergy", WinEnergy);
    f("uiPath", uiPath);
  }
};

#pragma once
// One interface text; a text is addressed by its 1-based row position, not by `ID`.

#include <string>

#include "engine/core/Fields.h"

struct LanguageStruct {
  int ID = 0;      // row number, not used for lookups
  std::string En;  // English
  std::string Cn;  // simplified Chinese
  std::string Korean;
  std::string TC;  // traditional Chinese

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("En", En);
    f("Cn", Cn);
    f("Korean", Korean);
    f("TC", TC);
  }
};

#pragma once
// The English column of the Language table.

#include "core/data/Language.h"

namespace MerrowGames {

class LanguageEn : public Language {
 public:
  std::string GetTxt(int index) const override;
};

}  // namespace MerrowGames

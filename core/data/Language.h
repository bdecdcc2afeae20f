#pragma once
// A source of interface texts, one per language column of the Language table.

#include <string>

namespace MerrowGames {

class Language {
 public:
  virtual ~Language() = default;
  // The text of 1-based row `index`; the empty text for a row the table lacks.
  virtual std::string GetTxt(int index) const = 0;
};

}  // namespace MerrowGames

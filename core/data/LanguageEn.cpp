/*
 * Turns a 1-based row number into an index into the table, so row 1 reads rows[0].
 */
#include "core/data/LanguageEn.h"

#include "core/data/GameJson.h"

namespace MerrowGames {

std::string LanguageEn::GetTxt(int index) const {
  const auto& rows = GameJson::LanguageJson;
  if (index < 1 || index > static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(index - 1)].En;
}

}  // namespace MerrowGames

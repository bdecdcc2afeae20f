// A configuration table's text through its parser. The input is the table's
// name on the first line, then the text; a name that is no table is refused.
#include "core/data/GameJson.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame::Get();
  std::string_view text = fuzz::Text(data, size);
  const std::string_view name = fuzz::TakeLine(text);
  GameJson::LoadCallBack(name, text);
  return 0;
}

#pragma once
// Fills LanguageConfig from the Language table. The game always reads the
// English column, whatever the device language.

#include <memory>
#include <string>

#include "core/data/Language.h"
#include "core/framework/Singleton.h"

namespace MerrowGames {

class LanguageManager : public Singleton<LanguageManager> {
 public:
  // Selects English for the interface and the privacy texts.
  std::unique_ptr<Language> GetLanguage();
  // Assigns every LanguageConfig field from its row; a row the table lacks leaves the field empty.
  void Init();

  std::string language;  // the selected language code

 private:
  friend class Singleton<LanguageManager>;
  LanguageManager() = default;
};

}  // namespace MerrowGames

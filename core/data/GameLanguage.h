#pragma once
// The languages the privacy texts come in, and the one they are shown in.

enum class GameLanguage { Unspecified = 0, English = 1, ChineseSimplified = 2, KOREAN = 3, ChineseTraditional = 4 };

// The privacy dialog's language choice. It lives here, below the dialog,
// because the language manager sets it at start-up before the dialog runs.
struct PrivacyLanguage {
  static inline GameLanguage curLanguage = GameLanguage::ChineseSimplified;
};

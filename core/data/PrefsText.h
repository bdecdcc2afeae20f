#pragma once
// Values kept as text in the key-value store: doubles in one fixed number
// format (whatever the device's locale), and lists of records whose fields are
// joined by ":" and whose records are joined by ",". A stored text that does
// not parse is logged with its key and reads as the key's default; no read throws.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PrefsText {
 public:
  using Record = std::vector<std::string>;

  // The double stored as text under `key`; `defaultText` when absent or broken.
  static double GetDouble(const std::string& key, const std::string& defaultText);
  // A NaN or an infinity is refused (logged) and the key keeps its value.
  static void SetDouble(const std::string& key, double value);
  static std::string DoubleToText(double value);
  // A 64-bit whole number stored as decimal text under `key`; `defaultValue` when absent or broken.
  static std::int64_t GetInt64(const std::string& key, std::int64_t defaultValue);
  static void SetInt64(const std::string& key, std::int64_t value);

  static std::string JoinRecords(const std::vector<Record>& records);
  // The records of `text` (none for an empty text), each with exactly
  // `fieldCount` fields; empty, with a warning naming `key`, when one has not.
  static std::optional<std::vector<Record>> SplitRecords(const std::string& key, const std::string& text,
                                                         std::size_t fieldCount);
  // The same with every field a decimal int.
  static std::optional<std::vector<std::vector<int>>> SplitIntRecords(const std::string& key, const std::string& text,
                                                                      std::size_t fieldCount);
};

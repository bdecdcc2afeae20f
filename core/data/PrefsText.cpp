/*
 * Converts numbers and record lists to text and back around the key-value store. The number
 * getters and setters go to the store themselves, while the record methods work only on text the
 * caller has read or will write, and use the key just to name it in warnings. SplitIntRecords
 * builds on SplitRecords, which cuts at commas first and colons second, the reverse of
 * JoinRecords.
 */
#include "core/data/PrefsText.h"

#include <cmath>

#include "core/framework/NumberText.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    // For the last part, end is npos and the oversized count makes substr stop at the end of the
    // text. Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty
    // part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

void LogBroken(const std::string& key, const std::string& text, const std::string& why) {
  engine::Debug::LogWarning("Stored " + key + " \"" + text + "\" " + why + "; reading its default");
}

}  // namespace

double PrefsText::GetDouble(const std::string& key, const std::string& defaultText) {
  std::string text = engine::KeyValueStore::Default().GetString(key, defaultText);
  if (std::optional<double> value = NumberText::ParseDouble(text)) return *value;
  LogBroken(key, text, "is not a number");
  // The default goes through the same parser, and one that does not parse reads as 0.
  return NumberText::ParseDouble(defaultText).value_or(0);
}

void PrefsText::SetDouble(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    engine::Debug::LogError("Refused to store " + NumberText::NonFinite(value) + " under " + key);
    return;
  }
  engine::KeyValueStore::Default().SetString(key, DoubleToText(value));
}

std::string PrefsText::DoubleToText(double value) { return NumberText::RoundTrip(value); }

std::int64_t PrefsText::GetInt64(const std::string& key, std::int64_t defaultValue) {
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  // Checked first so that an absent key gives the default without a warning.
  if (!store.HasKey(key)) return defaultValue;
  std::string text = store.GetString(key);
  if (std::optional<std::int64_t> value = NumberText::ParseInt64(text)) return *value;
  LogBroken(key, text, "is not a whole number");
  return defaultValue;
}

void PrefsText::SetInt64(const std::string& key, std::int64_t value) {
  engine::KeyValueStore::Default().SetString(key, std::to_string(value));
}

// Records {1, 2} and {3, 4} become "1:2,3:4". Nothing is escaped, so a field must not contain a
// comma or a colon, or it would be cut apart when read back.
std::string PrefsText::JoinRecords(const std::vector<Record>& records) {
  std::string text;
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (r > 0) text += ',';
    for (std::size_t f = 0; f < records[r].size(); ++f) {
      if (f > 0) text += ':';
      text += records[r][f];
    }
  }
  return text;
}

std::optional<std::vector<PrefsText::Record>> PrefsText::SplitRecords(const std::string& key, const std::string& text,
                                                                      std::size_t fieldCount) {
  std::vector<Record> records;
  // Split would return one empty part here, which would count as a record with a single field.
  if (text.empty()) return records;
  for (const std::string& part : Split(text, ',')) {
    Record fields = Split(part, ':');
    if (fields.size() != fieldCount) {
      LogBroken(key, text,
                "has a record of " + std::to_string(fields.size()) + " fields where " + std::to_string(fieldCount) +
                    " belong");
      return std::nullopt;
    }
    records.push_back(std::move(fields));
  }
  return records;
}

std::optional<std::vector<std::vector<int>>> PrefsText::SplitIntRecords(const std::string& key, const std::string& text,
                                                                        std::size_t fieldCount) {
  std::optional<std::vector<Record>> records = SplitRecords(key, text, fieldCount);
  // SplitRecords has already logged the reason, so the failure is just passed on.
  if (!records) return std::nullopt;
  std::vector<std::vector<int>> numbers;
  numbers.reserve(records->size());
  for (const Record& record : *records) {
    std::vector<int>& row = numbers.emplace_back();
    for (const std::string& field : record) {
      std::optional<int> value = NumberText::ParseInt(field);
      if (!value) {
        LogBroken(key, text, "has a field that is not a whole number: \"" + field + "\"");
        // One bad field drops the whole list: "1:2,3:x" gives no value at all, not the first
        // record alone. Callers can tell this from an empty list.
        return std::nullopt;
      }
      row.push_back(*value);
    }
  }
  return numbers;
}

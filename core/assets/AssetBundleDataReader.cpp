/*
 * Parses the text form of the bundle table and answers lookups in it. Read walks the bytes with a
 * TextCursor, fills one record at a time and hands it to Enter, which checks the names, stores the
 * record and indexes it by full and short name. The maps hold views into strings owned by the
 * records in records_, so a record has to be stored there before it is indexed and has to stay
 * there. A lookup by short name goes through the full name to the record.
 */
#include "core/assets/AssetBundleDataReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/core/Debug.h"

namespace Game::ABSystem {
namespace {

using engine::Debug;

constexpr std::size_t kDigits = 40;
constexpr int kReservedDependencies = 8;
constexpr std::string_view kSuffix = ".strundle";

// Characters and lines of UTF-8 text; lines end in LF, CR, or CR LF.
class TextCursor {
 public:
  explicit TextCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Has to run before TakeCharacters, or the mark would count as the first character of the
  // header.
  void SkipByteOrderMark() {
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) position_ = 3;
  }

  std::string_view TakeCharacters(int count) {
    std::size_t start = position_;
    for (int i = 0; i < count && position_ < bytes_.size(); ++i) {
      std::uint8_t lead = bytes_[position_];
      // The lead byte gives the length of the character: 0x41 takes one byte, 0xC3 two, 0xE2
      // three, 0xF0 four. The min on the next step keeps a character cut off by the end of the
      // data from moving past it.
      std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      position_ = std::min(bytes_.size(), position_ + length);
    }
    return Text(start, position_);
  }

  // A view into the bytes; none at the end.
  std::optional<std::string_view> ReadLine() {
    if (position_ >= bytes_.size()) return std::nullopt;
    ++line_;
    std::size_t start = position_;
    while (position_ < bytes_.size() && bytes_[position_] != '\n' && bytes_[position_] != '\r') ++position_;
    std::string_view text = Text(start, position_);
    if (position_ < bytes_.size()) {
      bool carriageReturn = bytes_[position_++] == '\r';
      if (carriageReturn && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
    }
    return text;
  }

  int line() const { return line_; }

 private:
  std::string_view Text(std::size_t from, std::size_t to) const {
    return {reinterpret_cast<const char*>(bytes_.data()) + from, to - from};
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  int line_ = 1;  // the header's
};

// Decimal, with surrounding blanks and an optional sign.
bool ParseDecimal(std::string_view text, int& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  // from_chars accepts no plus sign, hence the step above. Empty text and a value too large for
  // int give an error, and the end check refuses trailing characters: " +12 " gives 12, "12x"
  // fails.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

void LogStop(const std::string& what, std::size_t kept) {
  Debug::LogError("dep.all: " + what + "; keeping the " + std::to_string(kept) + " bundles read before it");
}

}  // namespace

bool AssetBundleDataReader::IsBundleFileName(std::string_view name) {
  static constexpr std::array<bool, 256> kHexDigit = [] {
    std::array<bool, 256> digits{};
    for (char c : std::string_view("0123456789abcdefABCDEF")) digits[static_cast<unsigned char>(c)] = true;
    return digits;
  }();
  // The length test, 40 + 9 = 49 characters, comes first, so substr and the digit loop stay within
  // the name.
  if (name.size() != kDigits + kSuffix.size() || name.substr(kDigits) != kSuffix) return false;
  for (std::size_t i = 0; i < kDigits; ++i) {
    if (!kHexDigit[static_cast<unsigned char>(name[i])]) return false;
  }
  return true;
}

void AssetBundleDataReader::Enter(AssetBundleData record) {
  if (!IsBundleFileName(record.fullName)) {
    Debug::LogWarning("dep.all: skipped the bundle '" + record.fullName + "' (" + record.debugName +
                      "): not a bundle file name");
    return;
  }
  // Done while the record is still mutable; once stored it is const. One bad dependency costs only
  // itself, not the record.
  std::erase_if(record.dependencies, [&](const std::string& dependency) {
    if (IsBundleFileName(dependency)) return false;
    Debug::LogWarning("dep.all: skipped the dependency '" + dependency + "' of " + record.fullName +
                      ": not a bundle file name");
    return true;
  });
  auto stored = std::make_shared<const AssetBundleData>(std::move(record));
  records_.push_back(stored);
  // try_emplace leaves an existing short name alone, so a later record with another full name but
  // the same short name is found by its full name only.
  shortName2FullName.try_emplace(stored->shortName, stored->fullName);
  auto [entry, added] = infoMap.try_emplace(stored->fullName, stored);
  if (!added) entry->second = std::move(stored);  // the key views the replaced record's equal name
}

void AssetBundleDataReader::Read(std::span<const std::uint8_t> fs) {
  TextCursor in(fs);
  in.SkipByteOrderMark();
  if (!in.TakeCharacters(6).starts_with("ABDT")) {
    Debug::LogError("dep.all: no ABDT header; no bundles are listed");
    return;
  }
  while (std::optional<std::string_view> debugName = in.ReadLine()) {
    if (debugName->empty()) break;
    AssetBundleData record;
    record.debugName = *debugName;
    auto stop = [&](const std::string& what) {
      LogStop("the record '" + record.debugName + "' " + what + " at line " + std::to_string(in.line()),
              infoMap.size());
    };
    std::optional<std::string_view> fullName = in.ReadLine();
    std::optional<std::string_view> shortName = in.ReadLine();
    std::optional<std::string_view> hash = in.ReadLine();
    std::optional<std::string_view> compositeType = in.ReadLine();
    std::optional<std::string_view> depCount = in.ReadLine();
    // Once the data has ended, later reads give none too, so a depCount that is present proves the
    // four lines before it are as well.
    if (!depCount) return stop("is cut short");
    int type = 0;
    int count = 0;
    if (!ParseDecimal(*compositeType, type) || !ParseDecimal(*depCount, count) || count < 0) {
      return stop("has a count that is not a decimal number");
    }
    record.fullName = *fullName;
    record.shortName = *shortName;
    record.hash = *hash;
    record.compositeType = static_cast<AssetBundleExportType>(type);
    // A count of 2000000000 reserves room for eight names, and the loop below then stops at the
    // first missing line.
    record.dependencies.reserve(std::min(count, kReservedDependencies));  // the count is not trusted
    for (int i = 0; i < count; ++i) {
      std::optional<std::string_view> dependency = in.ReadLine();
      if (!dependency) return stop("is cut short in its dependencies");
      record.dependencies.emplace_back(*dependency);
    }
    // With two dependencies a record spans 6 + 2 + 1 = 9 lines; without this read the ninth would
    // be taken for the next debugName and, if empty, end the loop.
    in.ReadLine();  // the line after every record carries nothing
    Enter(std::move(record));
  }
}

std::shared_ptr<const AssetBundleData> AssetBundleDataReader::GetAssetBundleInfo(std::string_view fullName) const {
  auto it = infoMap.find(fullName);
  return it == infoMap.end() ? nullptr : it->second;
}

std::string AssetBundleDataReader::GetFullName(std::string_view shortName) const {
  auto it = shortName2FullName.find(shortName);
  return it == shortName2FullName.end() ? std::string() : std::string(it->second);
}

std::shared_ptr<const AssetBundleData> AssetBundleDataReader::GetAssetBundleInfoByShortName(
    std::string_view shortName) const {
  auto it = shortName2FullName.find(shortName);
  // Going through infoMap gives the latest record of that full name, even when the short name came
  // from a replaced one.
  return it == shortName2FullName.end() ? nullptr : GetAssetBundleInfo(it->second);
}

}  // namespace Game::ABSystem

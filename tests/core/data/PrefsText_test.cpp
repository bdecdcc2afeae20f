/*
 * Checks how decimals and record lists are turned into stored text and back. A decimal has to keep
 * the same text whatever the process's locale, and unreadable text gives the caller's default with
 * a warning naming the key. Record lists are stricter: one bad record refuses the whole list. The
 * German locale test changes process-wide state, and its helper object puts the C locale back.
 */
#include "core/data/PrefsText.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/core/StoreFixture.h"

// glibc keeps the locale path it parsed from LOCPATH for the rest of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace {

class PrefsTextTest : public ::testing::Test {
 protected:
  StoreFixture fixture;
  engine::MemoryLogSink log;
};

TEST_F(PrefsTextTest, DoubleIsStoredAsItsShortestText) {
  PrefsText::SetDouble("gold", 1234.5);
  EXPECT_EQ(fixture.store().GetString("gold", ""), "1234.5");
  PrefsText::SetDouble("gold", 1'700'000'030.25);
  EXPECT_EQ(fixture.store().GetString("gold", ""), "1700000030.25");
  fixture.Reopen();
  EXPECT_EQ(PrefsText::GetDouble("gold", "100"), 1'700'000'030.25);
  EXPECT_EQ(PrefsText::GetDouble("absent", "100"), 100);
}

TEST_F(PrefsTextTest, TextThatIsNotANumberReadsTheDefaultAndNamesTheKey) {
  for (const char* broken : {"lots", "", "12..5", "NaN"}) {
    fixture.store().SetString("GameGold", broken);
    EXPECT_EQ(PrefsText::GetDouble("GameGold", "100"), 100) << broken;
  }
  // Each of the four texts leaves one warning. NaN is among them, although C's strtod would accept
  // it.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains("GameGold \"lots\""));
}

TEST_F(PrefsTextTest, DecimalCommaOfAnotherWriterStillReads) {
  fixture.store().SetString("gold", "12,5");
  EXPECT_EQ(PrefsText::GetDouble("gold", "0"), 12.5);
}

TEST_F(PrefsTextTest, EndlessDoubleIsRefusedAndTheKeyKeepsItsValue) {
  PrefsText::SetDouble("gold", 5);
  // The write is refused as a whole, so the 5 stored before stays.
  PrefsText::SetDouble("gold", std::numeric_limits<double>::infinity());
  EXPECT_EQ(fixture.store().GetString("gold", ""), "5");
  EXPECT_TRUE(log.Contains("gold", engine::LogLevel::Error));
}

// Builds de_DE.UTF-8 into a temp folder (no root needed) and makes it the
// process's locale, for C and C++ alike.
class GermanLocale {
 public:
  bool Install() {
    std::filesystem::path target = folder_ / "de_DE.UTF-8";
    std::string command = "localedef -c -i de_DE -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
    // Apart from a failed launch, the target's existence decides and not the exit status, because
    // localedef can report warnings and still write the locale.
    if (std::system(command.c_str()) == -1 || !std::filesystem::exists(target)) return false;
    // glibc looks for locales under LOCPATH, so it has to be set before setlocale.
    setenv("LOCPATH", folder_.Path().c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    if (!setlocale(LC_ALL, "")) return false;
    std::locale::global(std::locale(""));
    return true;
  }
  // The body runs before folder_ is destroyed, so the process leaves the locale before the folder
  // that holds it goes.
  ~GermanLocale() {
    std::locale::global(std::locale::classic());
    setlocale(LC_ALL, "C");
  }

 private:
  engine::TempFolder folder_;
};

TEST_F(PrefsTextTest, DoublesKeepOneTextUnderAGermanLocale) {
  GermanLocale german;
  if (!german.Install()) GTEST_SKIP() << "localedef cannot build de_DE here";
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  // Without this check the test could pass under the C locale and prove nothing.
  ASSERT_STREQ(printed, "1,5");  // the locale is really in force

  PrefsText::SetDouble("gold", 1234.5);
  EXPECT_EQ(fixture.store().GetString("gold", ""), "1234.5");
  EXPECT_EQ(PrefsText::GetDouble("gold", "100"), 1234.5);
  EXPECT_EQ(PrefsText::GetDouble("absent", "100"), 100);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PrefsTextTest, RecordsJoinWithColonsAndCommas) {
  EXPECT_EQ(PrefsText::JoinRecords({{"1", "300", "1"}, {"2", "600", "0"}}), "1:300:1,2:600:0");
  EXPECT_EQ(PrefsText::JoinRecords({}), "");
  // The last argument is the number of fields each record must have, here 3.
  auto records = PrefsText::SplitIntRecords("rewardGoldIndex", "1:300:1,2:600:0,3:900:-1", 3);
  ASSERT_TRUE(records);
  EXPECT_EQ(*records, (std::vector<std::vector<int>>{{1, 300, 1}, {2, 600, 0}, {3, 900, -1}}));
  EXPECT_EQ(PrefsText::SplitRecords("OnlineBox", "", 5), std::vector<PrefsText::Record>{});
}

TEST_F(PrefsTextTest, MalformedRecordListIsRefusedWithItsKey) {
  // In order: too few fields, a trailing comma, too many fields, a part that is no number, and an
  // empty record in the middle.
  for (const char* broken : {"1:300", "1:300:1,", "1:300:1:4", "1:x:1", "1:300:1,,2:600:0"}) {
    EXPECT_EQ(PrefsText::SplitIntRecords("rewardGoldIndex", broken, 3), std::nullopt) << broken;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("rewardGoldIndex \"1:x:1\""));
}

}  // namespace

/*
 * Checks which source decides the data folder and that asking for the path creates it. The fixture
 * saves the environment variables and the working folder, moves into a temp folder, and restores
 * everything afterwards, since all of these belong to the whole process. The table-driven cases
 * each set the sources and compare the resulting path; a separate test covers a folder that cannot
 * be created.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Each source of the folder: unset (nullptr), set but empty (""), or a folder below the test's temp folder.
struct PrecedenceCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold only characters
  // GoogleTest accepts there.
  const char* name;
  const char* override;
  const char* sandbagData;
  const char* xdgDataHome;
  const char* home;
  // Relative to the temp folder, and required in every case.
  const char* expected;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PrecedenceCase& c, std::ostream* out) { *out << c.name; }

class DataFolderTest : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"SANDBAG_DATA", "XDG_DATA_HOME", "HOME"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    // With no variable set the folder is expected below the working folder, so that has to be the
    // temp folder too.
    std::filesystem::current_path(temp_.Path());
  }
  void TearDown() override {
    // Relies on SetUp having pushed the values in the order of kVariables; nullopt unsets a
    // variable that did not exist before.
    for (size_t i = 0; i < saved_.size(); ++i) SetVariable(kVariables[i], saved_[i]);
    DataFolder::SetOverride({});
    std::filesystem::current_path(workingFolder_);
  }

  static void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::optional<std::string> Below(const char* name) const {
    if (name == nullptr) return std::nullopt;
    return *name == '\0' ? std::string() : (temp_ / name).string();
  }

  TempFolder temp_;
  // Captured while the fixture is constructed, before SetUp changes the working folder.
  std::filesystem::path workingFolder_ = std::filesystem::current_path();
  std::vector<std::optional<std::string>> saved_;
};

class DataFolderPrecedenceTest : public DataFolderTest, public ::testing::WithParamInterface<PrecedenceCase> {};

TEST_P(DataFolderPrecedenceTest, FirstSourceSetWinsAndItsFolderIsCreated) {
  const PrecedenceCase& c = GetParam();
  if (c.override != nullptr) DataFolder::SetOverride(temp_ / c.override);
  SetVariable("SANDBAG_DATA", Below(c.sandbagData));
  SetVariable("XDG_DATA_HOME", Below(c.xdgDataHome));
  SetVariable("HOME", Below(c.home));

  std::filesystem::path folder = DataFolder::Path();
  EXPECT_EQ(folder, temp_ / c.expected);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderPrecedenceTest,
    ::testing::Values(PrecedenceCase{"OverrideBeatsEverything", "o", "s", "x", "h", "o"},
                      PrecedenceCase{"SandbagDataBeatsXdgAndHome", nullptr, "s", "x", "h", "s"},
                      PrecedenceCase{"XdgDataHomeBeatsHome", nullptr, nullptr, "x", "h", "x/sandbag"},
                      PrecedenceCase{"HomeLast", nullptr, nullptr, nullptr, "h", "h/.local/share/sandbag"},
                      PrecedenceCase{"EmptyVariablesCountAsUnset", nullptr, "", "", "h", "h/.local/share/sandbag"},
                      PrecedenceCase{"NoHomeFallsBackToTheWorkingFolder", nullptr, nullptr, nullptr, nullptr,
                                     "sandbag"}),
    [](const ::testing::TestParamInfo<PrecedenceCase>& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsLoggedByName) {
  MemoryLogSink log;
  // A regular file cannot have children, so creating "data" below it fails whatever the user's
  // permissions. The temporary stream closes at the end of the statement.
  std::ofstream(temp_ / "file") << "not a folder";
  DataFolder::SetOverride(temp_ / "file" / "data");

  EXPECT_EQ(DataFolder::Path(), temp_ / "file" / "data");
  EXPECT_TRUE(log.Contains((temp_ / "file" / "data").string(), LogLevel::Error));
}

}  // namespace
}  // namespace engine

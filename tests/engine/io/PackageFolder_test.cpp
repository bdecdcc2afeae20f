/*
 * Checks how the package folder is chosen and how a jar-style address becomes the path of a file
 * inside it. The fixture builds a small package in a temporary folder and sets it as the override,
 * so a test starts with the first choice in force and takes it away to reach the next ones.
 * Override and environment variable outlive a test, so teardown resets both.
 */
#include "engine/io/PackageFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PackageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* value = std::getenv("SANDBAG_PACKAGE");
    // getenv gives null for an unset variable, from which a std::string must not be built, so
    // unset is kept as empty.
    saved_ = value ? value : "";
    std::filesystem::create_directories(temp_ / "package/AssetBundles");
    std::ofstream(temp_ / "package/AssetBundles/dep.all") << "ABDT";
    PackageFolder::SetOverride(temp_ / "package");
  }
  void TearDown() override {
    PackageFolder::SetOverride({});
    // A variable that was unset comes back as an empty one; Path passes over an empty value, as
    // the first test checks.
    setenv("SANDBAG_PACKAGE", saved_.c_str(), 1);
  }
  std::string Address(std::string_view name) const {
    return "jar:file://" + (temp_ / "package").string() + "!/assets/" + std::string(name);
  }

  TempFolder temp_;
  std::string saved_;
};

TEST_F(PackageFolderTest, OverrideThenVariableThenNextToTheProgram) {
  EXPECT_EQ(PackageFolder::Path(), temp_ / "package");
  PackageFolder::SetOverride({});
  setenv("SANDBAG_PACKAGE", "/somewhere/package", 1);
  EXPECT_EQ(PackageFolder::Path(), "/somewhere/package");
  setenv("SANDBAG_PACKAGE", "", 1);
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  // Two steps up: the first drops the program's file name, the second its folder, so /b/bin/prog
  // looks for /b/package.
  EXPECT_EQ(PackageFolder::Path(), program.parent_path().parent_path() / "package");
}

TEST_F(PackageFolderTest, AddressesMapOntoFilesInsideThePackageOnly) {
  std::string error;
  EXPECT_EQ(PackageFolder::Locate(Address("AssetBundles/dep.all"), error), temp_ / "package/AssetBundles/dep.all");
  std::filesystem::create_directories(temp_ / "outside");
  std::ofstream(temp_ / "outside/secret") << "secret";
  // The link's own address has nothing but plain names in it, so it can be refused just by finding
  // where the link leads.
  std::filesystem::create_symlink(temp_ / "outside", temp_ / "package/AssetBundles/out");
  struct Case {
    const char* name;
    std::string address;
    const char* reason;
  };
  const Case cases[] = {
      {"another folder", "jar:file:///etc!/assets/passwd", "not an address in the package"},
      {"no scheme", (temp_ / "package/AssetBundles/dep.all").string(), "not an address in the package"},
      {"parent", Address("AssetBundles/../../secret"), "not a plain relative path"},
      {"absolute", Address("/etc/passwd"), "not a plain relative path"},
      {"empty", Address(""), "no file name"},
      {"dot", Address("./AssetBundles/dep.all"), "not a plain relative path"},
      {"double slash", Address("AssetBundles//dep.all"), "not a plain relative path"},
      {"backslash", Address("AssetBundles\\..\\x"), "backslash"},
      {"symbolic link out", Address("AssetBundles/out/secret"), "leads outside"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the reason left by one address cannot satisfy the check of the
    // next.
    error.clear();
    EXPECT_TRUE(PackageFolder::Locate(c.address, error).empty()) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace engine

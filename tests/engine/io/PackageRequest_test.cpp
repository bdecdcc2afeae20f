/*
 * Checks requests that read a file of the package and answer on a later frame, with either the
 * bytes or an error text. A test calls Get, runs the engine's frames and then reads the request;
 * before that frame isDone stays false. The fixture points PackageFolder at a temporary folder,
 * and its destructor takes back both the override and the test hook, which would otherwise reach
 * later tests.
 */
#include "engine/io/PackageRequest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/PackageFolder.h"
#include "support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::EngineFixture;

class PackageRequestTest : public ::testing::Test {
 protected:
  PackageRequestTest() {
    std::filesystem::create_directories(folder_ / "AssetBundles");
    // Binary mode writes "\r\n" as it stands on any platform; with the four letters that makes the
    // 6 bytes counted below.
    std::ofstream(folder_ / "AssetBundles/dep.all", std::ios::binary) << "ABDT\r\n";
    PackageFolder::SetOverride(folder_.Path());
  }
  ~PackageRequestTest() override {
    PackageFolder::SetOverride({});
    PackageRequest::ClearTestHook();
  }
  std::string Address(std::string_view name) const {
    return "jar:file://" + folder_.Path().string() + "!/assets/" + std::string(name);
  }

  TempFolder folder_;
  // Declared after the folder and so destroyed before it: the engine ends while the files still
  // exist.
  EngineFixture e;
};

TEST_F(PackageRequestTest, AnswersOnTheNextFrameWithTheBytes) {
  auto request = PackageRequest::Get(Address("AssetBundles/dep.all"));
  EXPECT_FALSE(request->isDone());
  e.Frame();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(std::string(request->bytes().begin(), request->bytes().end()), "ABDT\r\n");
  EXPECT_EQ(request->TakeBytes().size(), 6u);
}

TEST_F(PackageRequestTest, MissingFilesAndRefusedAddressesAnswerWithAnError) {
  struct Case {
    const char* name;
    std::string address;
    const char* error;
    // An address that is well formed but names no file is reported to the caller alone; a refused
    // address is also logged as an error.
    bool logged;
  };
  const Case cases[] = {
      {"missing", Address("AssetBundles/none.strundle"), "no file", false},
      {"a folder", Address("AssetBundles"), "no file", false},
      {"outside", Address("AssetBundles/../../x"), "not a plain relative path", true},
      {"elsewhere", "jar:file:///tmp!/assets/x", "not an address in the package", true},
  };
  for (const Case& c : cases) {
    // The log gathers over the whole test, so each case starts with an empty one.
    e.log.Clear();
    auto request = PackageRequest::Get(c.address);
    e.Frame();
    ASSERT_TRUE(request->isDone()) << c.name;
    EXPECT_NE(request->error().find(c.error), std::string::npos) << c.name << ": " << request->error();
    EXPECT_TRUE(request->bytes().empty()) << c.name;
    EXPECT_EQ(e.log.Contains("Package: refused " + c.address, LogLevel::Error), c.logged) << c.name;
  }
}

TEST_F(PackageRequestTest, TestHookSetsTheLatencyAndFailsRequests) {
  std::vector<std::string> seen;
  PackageRequest::SetTestHook({.latencyFrames = 3, .intercept = [&](std::string_view address) {
                                 seen.emplace_back(address);
                                 // A text that is not empty becomes the request's error, although
                                 // dep.all exists and would load.
                                 return address.ends_with("dep.all") ? std::string("unplugged") : std::string();
                               }});
  auto request = PackageRequest::Get(Address("AssetBundles/dep.all"));
  // With a latency of 3 the request is still open after two frames and done after the third.
  e.Frames(2);
  EXPECT_FALSE(request->isDone());
  e.Frame();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "unplugged");
  // The hook gets the full address, not the file name, and is asked once for the request.
  EXPECT_EQ(seen, std::vector<std::string>{Address("AssetBundles/dep.all")});
}

}  // namespace
}  // namespace engine

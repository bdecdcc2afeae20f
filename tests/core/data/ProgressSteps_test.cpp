/*
 * Runs load and save callbacks through ProgressSteps and checks the returned bool, the log and
 * which callbacks ran. A load that throws blocks the later save under the same name, which leaves
 * the stored values alone; other names carry on.
 */
#include "core/data/ProgressSteps.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {

TEST(ProgressSteps, AFailingLoadCostsOnlyItsOwnManagerAndKeepsItsStoredValues) {
  engine::MemoryLogSink log;
  ProgressSteps steps;
  std::vector<std::string> ran;
  EXPECT_FALSE(steps.Load("Broken", [] { throw std::runtime_error("bad record"); }));
  EXPECT_TRUE(steps.Load("Fine", [&] { ran.push_back("load Fine"); }));
  EXPECT_TRUE(log.Contains("Broken: loading the stored progress failed (bad record)", engine::LogLevel::Error));

  // The callback must not run here: it would add "save Broken" to ran and break the comparison
  // below.
  EXPECT_FALSE(steps.Save("Broken", [&] { ran.push_back("save Broken"); }));
  EXPECT_TRUE(steps.Save("Fine", [&] { ran.push_back("save Fine"); }));
  EXPECT_EQ(ran, (std::vector<std::string>{"load Fine", "save Fine"}));
  EXPECT_TRUE(log.Contains("Broken: not saved", engine::LogLevel::Warning));
}

TEST(ProgressSteps, AFailingSaveIsLoggedAndTheNextSaveStillRuns) {
  engine::MemoryLogSink log;
  ProgressSteps steps;
  // An int is not a std::exception and has no what(), so the log says "unknown exception".
  EXPECT_FALSE(steps.Save("First", [] { throw 7; }));
  bool second = false;
  EXPECT_TRUE(steps.Save("Second", [&] { second = true; }));
  EXPECT_TRUE(second);
  EXPECT_TRUE(log.Contains("First: saving failed (unknown exception)", engine::LogLevel::Error));
}

}  // namespace

/*
 * Runs the game without a window and judges it by its exit code, its log and the data folder it
 * leaves. The fixture's tests call RunHeadless inside the test process, where the log sink and the
 * game's static state can be read directly, or start the built program as a child, where the exit
 * status and the stored data are what remains to check. Both ways work on the fixture's temporary
 * folder. The default key-value store is static, so tests reset it before reading what a run
 * wrote.
 */
#include "app/HeadlessRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/data/GamePrefsHelper.h"
#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "services/GamePrivacy.h"
#include "support/TempFolder.h"

namespace sandbag {
namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  RunOptions Options(PrivacyAnswer answer) {
    RunOptions options;
    options.frames = 180;
    options.dataFolder = folder.Path().string();
    options.privacyAnswer = answer;
    // Level None does not starve the checks: the fixture's sink still receives the lines that the
    // tests look for.
    options.logLevel = engine::LogLevel::None;
    return options;
  }
  // The consent as the run left it in its data folder.
  int StoredConsent() {
    // Drops the store held in memory, so that the next Default() reads the consent afresh.
    engine::KeyValueStore::ResetDefault();
    return engine::KeyValueStore::Default().GetInt(GamePrivacy::saveStr);
  }

  engine::TempFolder folder;
  engine::MemoryLogSink log;
};

TEST_F(HeadlessRunTest, AcceptingTheConsentReachesTheAdLayersStartReport) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::Accept)), 0);
  EXPECT_TRUE(log.Contains("Privacy consent asked:"));
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(StoredConsent(), 1);
}

TEST_F(HeadlessRunTest, RefusingTheConsentQuitsAtOnce) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::Refuse)), 0);
  EXPECT_TRUE(log.Contains("Privacy consent: tapping Disagree"));
  EXPECT_FALSE(GameGlobalData::InitAd);
  EXPECT_EQ(StoredConsent(), 0);
}

TEST_F(HeadlessRunTest, WithoutAnAnswerTheRunWaitsAtTheQuestion) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::None)), 0);
  EXPECT_TRUE(log.Contains("waiting for an answer"));
  EXPECT_FALSE(GameGlobalData::InitAd);
  // No native call may be logged while the question is still open.
  EXPECT_FALSE(log.Contains("[native]"));
}

TEST_F(HeadlessRunTest, TheStartUpReachesTheMenuAndClosesTheLoading) {
  RunOptions options = Options(PrivacyAnswer::Accept);
  // 480 frames in place of the usual 180, because this run has to get through loading and on to
  // the menu.
  options.frames = 60 * 8;
  EXPECT_EQ(RunHeadless(options), 0);
  for (const char* step : {"Privacy consent asked:", "Start-up: loading 33%", "Start-up: loading 100%",
                           "Start-up: the main menu is shown", "Start-up: the loading screen is closed"}) {
    EXPECT_TRUE(log.Contains(step)) << step;
  }
}

// The program itself, in a process of its own; its exit status.
int RunProgram(const std::string& arguments) {
  // The shell splits the arguments at spaces and discards both output streams, so a failure shows
  // in the status alone.
  const std::string command = std::string(SANDBAG_PROGRAM) + " --headless --log-level error " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // A status that is no normal exit becomes -1, which can never pass for the 0 that callers
  // expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(HeadlessRunTest, TheProgressOfOneRunIsThereInTheNext) {
  const std::string data = "--data " + folder.Path().string();
  ASSERT_EQ(RunProgram(data + " --accept-privacy --seconds 6"), 0);
  engine::KeyValueStore::ResetDefault();
  engine::DataFolder::SetOverride(folder.Path());
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 100);
  EXPECT_TRUE(engine::KeyValueStore::Default().HasKey("GameGold"));  // the quit path saved the wallet
  // 777 differs from the 100 that the first run left, so a second run that began with a new wallet
  // would be noticed.
  GamePrefsHelper::Instance().SetGold(777);
  ASSERT_TRUE(engine::KeyValueStore::Default().Save());
  // Lets go of this process's copy before the child opens the same folder; the reset after the
  // child's run then makes the checks read what the child saved.
  engine::KeyValueStore::ResetDefault();

  ASSERT_EQ(RunProgram(data + " --seconds 6"), 0);  // consent is stored: no answer needed
  engine::KeyValueStore::ResetDefault();
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 777);  // loaded, and saved again at quit
  // The fallback is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt("FristLogin", 1), 0);
  // The override is static and would otherwise outlast this test and its folder.
  engine::DataFolder::SetOverride({});
}

TEST_F(HeadlessRunTest, ALogNobodyReadsDoesNotEndTheProgram) {
  // The log goes to a pipe whose reader is closed, and the program starts with SIGPIPE at its
  // default, as from a shell: every log line is then a write to a broken pipe.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  // An ignored signal stays ignored in a spawned program, so SIGPIPE is set back to its default
  // explicitly, whatever the test runner does with it.
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const std::string data = folder.Path().string();
  const char* argv[] = {SANDBAG_PROGRAM, "--headless", "--accept-privacy", "--seconds", "3", "--data", data.c_str(),
                        nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, SANDBAG_PROGRAM, &files, &attributes, const_cast<char**>(argv), environ), 0);
  close(pipeEnds[1]);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A SIGPIPE death would show here as a signal, not as an exit code.
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace sandbag

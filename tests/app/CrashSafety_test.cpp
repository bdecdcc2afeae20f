// The program killed at random moments of a bot's run, as a phone kills a
// game: each time its store opens whole and holds at least the last battle
// the run had finished, and the next launch plays on from there.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempFolder.h"

namespace sandbag {
namespace {

// Five runs of ten launches each, each run on a data folder of its own, so ctest can run them side by side.
constexpr int kRuns = 5;
constexpr int kLaunches = 10;
constexpr int kMostLines = 110;  // a launch is killed after 1 to this many lines of its log (a battle is ~45)

// What one launch showed before it was killed.
struct Launch {
  int lines = 0;
  int lastWon = 0;  // the newest level whose win the runs so far had finished recording; 0 for none
};

// "Battle: level N won" is written while the result is handled; the next
// screen line comes from a later frame, so by then the result is committed.
class LogWatch {
 public:
  void Read(const std::string& line) {
    int level = 0;
    char result[8] = {};
    if (std::sscanf(line.c_str(), "Battle: level %d %7s", &level, result) == 2 && std::string(result) == "won") {
      pendingWin_ = level;
    } else if (line.rfind("Screen: ", 0) == 0 && pendingWin_ > 0) {
      finished_ = std::max(finished_, pendingWin_);
      pendingWin_ = 0;
    }
  }
  int finished() const { return finished_; }

 private:
  int pendingWin_ = 0;
  int finished_ = 0;
};

// Runs the bot on `data` and kills it with SIGKILL after `killAfter` lines of its log (or at its end).
Launch RunAndKill(const std::string& data, int killAfter, int seed, LogWatch& watch) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&files, ends[0]);
  const std::string seedText = std::to_string(seed);
  const char* argv[] = {SANDBAG_PROGRAM, "--headless", "--autoplay", "--levels", "3", "--seed", seedText.c_str(),
                        "--data", data.c_str(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, SANDBAG_PROGRAM, &files, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  close(ends[1]);
  Launch launch;
  if (spawned != 0) {
    close(ends[0]);
    return launch;
  }
  FILE* log = fdopen(ends[0], "r");
  char buffer[4096];
  while (launch.lines < killAfter && std::fgets(buffer, sizeof(buffer), log)) {
    ++launch.lines;
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    watch.Read(line);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  fclose(log);
  launch.lastWon = watch.finished();
  return launch;
}

class CrashSafety : public ::testing::TestWithParam<int> {};

TEST_P(CrashSafety, AKilledRunLosesNoFinishedBattleAndItsStoreOpensWhole) {
  engine::TempFolder folder;
  const std::string data = folder.Path().string();
  std::mt19937 random(GetParam());
  std::uniform_int_distribution<int> killAfter(1, kMostLines);
  LogWatch watch;
  int lastWon = 0;
  for (int launch = 0; launch < kLaunches; ++launch) {
    const Launch run = RunAndKill(data, killAfter(random), GetParam() * kLaunches + launch, watch);
    ASSERT_GT(run.lines, 0) << "launch " << launch << " wrote nothing";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      ASSERT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos)
          << "launch " << launch << " left a damaged store: " << entry.path();
    }
    engine::MemoryLogSink log;
    engine::KeyValueStore store(folder / "prefs.db");
    EXPECT_FALSE(log.Contains("KeyValueStore")) << "launch " << launch << ": the store did not open cleanly";
    if (run.lastWon > 0) {
      EXPECT_GT(store.GetInt("GameLevelID", 1), run.lastWon) << "launch " << launch << " lost the win of level "
                                                             << run.lastWon;
    }
    lastWon = run.lastWon;
  }
  EXPECT_GT(lastWon, 0) << "no launch lived to finish a battle: the kills tested nothing";
}

INSTANTIATE_TEST_SUITE_P(Runs, CrashSafety, ::testing::Range(1, kRuns + 1));

}  // namespace
}  // namespace sandbag

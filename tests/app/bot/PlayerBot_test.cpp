// The player bot playing the program itself, each run in a process of its own over a data folder of its own,
// checked by its battle lines and by the progress it leaves stored.

#include "app/bot/PlayerBot.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/KeyValueFile.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {

// What one launch of the program left behind. The battle lines are also part of the log, so the
// tests print the whole log when a check on the exit code or the battle count fails.
struct BotRun {
  // Stays -1 unless the process ended by itself, so a run that was killed can't pass for exit code
  // 0.
  int exitCode = -1;
  std::string log;
  std::vector<std::string> battles;  // the bot's battle lines, from "level" on
};

// Runs the real program through the shell and then reads the folder it worked in. A test may fill
// the store with Store, launches with Play, and reads the progress back with Stored, in that
// order, since the program and the test share nothing but the files.
class PlayerBotRun : public ::testing::Test {
 protected:
  // The program with the bot, headless, over `folder`; its exit code and what it logged.
  static BotRun Play(const engine::TempFolder& folder, const std::string& arguments) {
    // The log lies inside the run's own data folder, so two runs over different folders don't
    // overwrite each other's output.
    const std::string logFile = (folder.Path() / "run.log").string();
    const std::string command = std::string(SANDBAG_PROGRAM) + " --headless --data " + folder.Path().string() + " " +
                                arguments + " >" + logFile + " 2>&1";
    // Waits for the program to end, so the log and the store are complete before they are read.
    const int status = std::system(command.c_str());
    BotRun run;
    // The status packs more than the exit code: WEXITSTATUS has a meaning only after a normal
    // exit, and a death by signal becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
      // The bot's line of a finished battle, not the run log's flow lines.
      const auto at = line.find("Battle: ");
      // Both marks must be in the line. The text "Battle: " is 8 characters long, so at + 8 is
      // where "level" begins, which lets the tests compare from the start of the string.
      if (at != std::string::npos && line.find(", digest ") != std::string::npos) run.battles.push_back(line.substr(at + 8));
    }
    return run;
  }
  // A returning player: the store of `folder` holding these values before the first launch.
  static void Store(const engine::TempFolder& folder, std::initializer_list<std::pair<const char*, int>> values) {
    engine::KeyValueStore store(folder.Path() / "prefs.db");
    for (const auto& [key, value] : values) store.SetInt(key, value);
    // The values must be on disk before Play starts, because another process reads them.
    // ASSERT_TRUE can only stand in a function returning void, and it leaves this function, not
    // the test that called it.
    ASSERT_TRUE(store.Save());
  }
  static engine::KeyValueMap Stored(const engine::TempFolder& folder) {
    engine::KeyValueFile file(folder.Path() / "prefs.db");
    // A store that can't be opened reads as an empty map, and the lookups below then answer -1
    // rather than stopping the test.
    return file.Open().value_or(engine::KeyValueMap{});
  }
  static int IntOf(const engine::KeyValueMap& stored, const std::string& key) {
    auto it = stored.find(key);
    // Gives -1 both for a missing key and for a value of another type, so a number stored as text
    // fails the check as well.
    return it != stored.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -1;
  }
  static double GoldOf(const engine::KeyValueMap& stored) {
    auto it = stored.find("GameGold");
    // Gold is stored as text, unlike the counters read by IntOf, so it is parsed here.
    return it != stored.end() && std::holds_alternative<std::string>(it->second)
               ? std::stod(std::get<std::string>(it->second))
               : -1;
  }
  // With position 0 rfind can match only at the very start, which makes it a prefix test that
  // doesn't search the rest of the line.
  static bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

  engine::TempFolder folder;
};

TEST_F(PlayerBotRun, FromANewInstallItWinsTheTutorialAndLevelsOneToThreeAndTheirProgressIsStored) {
  const BotRun run = Play(folder, "--autoplay --levels 3 --seed 1");
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_NE(run.log.find("Privacy consent: tapping Agree"), std::string::npos);
  EXPECT_NE(run.log.find("Bot: follows the tutorial"), std::string::npos);
  ASSERT_EQ(run.battles.size(), 3u) << run.log;
  // Battles are logged in the order they were played, so level 1 is at index 0 and level 3 at
  // index 2.
  for (int level = 1; level <= 3; ++level) {
    EXPECT_TRUE(StartsWith(run.battles[level - 1], "level " + std::to_string(level) + " won"))
        << run.battles[level - 1];
  }
  const engine::KeyValueMap stored = Stored(folder);
  EXPECT_EQ(IntOf(stored, "GameLevelID"), 4) << "the next level is unlocked";
  EXPECT_EQ(IntOf(stored, "IsFinishGuidance"), 1);
  EXPECT_EQ(IntOf(stored, "winTimes"), 3);
  EXPECT_GT(GoldOf(stored), 100) << "the battles' gold is credited and stored";
}

TEST_F(PlayerBotRun, PlayingToLoseItTakesTheOneContinueDiesAgainLeavesTheResultAndIsBackOnTheMenuWithTheEnergySpent) {
  // Consent and the tutorial count as done, so the bot goes to level 4 at once. The 20 energy is
  // the base of the 18 expected after one start.
  Store(folder, {{"GamePrivacy", 1}, {"GameLevelID", 4}, {"IsFinishGuidance", 1}, {"Guidance", 3}, {"Strenght", 20}});
  const BotRun run = Play(folder, "--autoplay lose --levels 1 --seed 2");
  ASSERT_EQ(run.exitCode, 0) << run.log;
  ASSERT_EQ(run.battles.size(), 1u) << run.log;
  EXPECT_TRUE(StartsWith(run.battles[0], "level 4 lost")) << run.battles[0];
  EXPECT_NE(run.battles[0].find(" 0 hit points left"), std::string::npos);
  const auto offered = run.log.find("Bot: takes the free continue");
  const auto left = run.log.find("Bot: leaves the result");
  const auto quit = run.log.find("battles played; quitting");
  // These checks must come before the order is compared: npos is the largest value of its type, so
  // a missing quit line would otherwise pass as coming after the others.
  ASSERT_NE(offered, std::string::npos) << run.log;
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(quit, std::string::npos) << "it quits on the main menu";
  EXPECT_LT(offered, left);
  EXPECT_LT(left, quit);
  const engine::KeyValueMap stored = Stored(folder);
  EXPECT_EQ(IntOf(stored, "Strenght"), 18) << "the start's 2 energy";
  EXPECT_EQ(IntOf(stored, "GameLevelID"), 4) << "a loss unlocks nothing";
  EXPECT_EQ(IntOf(stored, "FirstContinue"), 1) << "the free continue is used";
  EXPECT_EQ(IntOf(stored, "failedTimes"), 1);
}

// A stored number within two days of now, in seconds or milliseconds since 1970: a time the wall clock gave.
bool HoldsAWallClockTime(const engine::KeyValue& value) {
  // The number may be kept as text, int or float; each form is brought to a double before it is
  // compared.
  double number = 0;
  if (const auto* text = std::get_if<std::string>(&value)) {
    char* end = nullptr;
    number = std::strtod(text->c_str(), &end);
    // Text counts only if it is a number to its last character: no digits at all, or a rest as in
    // "12abc", means it is no time.
    if (end == text->c_str() || *end != '\0') return false;
  } else if (const auto* whole = std::get_if<int>(&value)) {
    number = *whole;
  } else {
    number = std::get<float>(value);
  }
  const double now = static_cast<double>(std::time(nullptr));
  const double twoDays = 2 * 24 * 3600.0;
  // Two days are 172800 s. For milliseconds both the present time and the margin are multiplied by
  // 1000, so the window stays equally wide.
  return std::abs(number - now) < twoDays || std::abs(number - now * 1000) < twoDays * 1000;
}

TEST_F(PlayerBotRun, TwoRunsWithOneSeedPrintTheSameBattlesAndStoreTheSameProgress) {
  // The second run needs a folder of its own; over the first one it would go on from the stored
  // progress instead of starting as a new install.
  engine::TempFolder second;
  const BotRun first = Play(folder, "--autoplay --levels 2 --seed 5");
  const BotRun again = Play(second, "--autoplay --levels 2 --seed 5");
  ASSERT_EQ(first.exitCode, 0) << first.log;
  ASSERT_EQ(again.exitCode, 0) << again.log;
  ASSERT_EQ(first.battles.size(), 2u) << first.log;
  EXPECT_EQ(first.battles, again.battles) << "the lines carry each battle's digest";
  engine::KeyValueMap stored = Stored(folder);
  engine::KeyValueMap storedAgain = Stored(second);
  // Two empty maps are equal, so without this check two runs that stored nothing would pass.
  ASSERT_FALSE(stored.empty());
  // The runs start at different moments, so values taken from the clock differ even with one seed.
  // They are dropped from both maps, and what remains must match key by key.
  for (auto* progress : {&stored, &storedAgain})
    std::erase_if(*progress, [](const auto& entry) { return HoldsAWallClockTime(entry.second); });
  EXPECT_EQ(stored, storedAgain);
}

}  // namespace

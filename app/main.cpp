/*
 * Parses the command line and hands the options to the headless or the windowed run, whose return
 * value becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "app/WindowRun.h"
#include "engine/platform/BrokenPipe.h"

int main(int argc, char** argv) {
  engine::IgnoreBrokenPipes();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = sandbag::ParseRunOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "sandbag: %s\n%s\n", error.c_str(), sandbag::kUsage);
    // Exit code 2 marks a bad command line; asking for help exits with 0.
    return 2;
  }
  if (options->help) {
    std::printf("%s\n%s", sandbag::kUsage, sandbag::kHelp);
    return 0;
  }
  return options->headless ? sandbag::RunHeadless(*options) : sandbag::RunInWindow(*options);
}

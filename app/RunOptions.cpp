/*
 * Turns the argument list into a RunOptions, or into an error text and no result. The loop handles
 * switches without a value first, then treats everything left as an option followed by its value.
 * Rules that involve two options are mostly checked after the loop, so the order of the arguments
 * does not matter to them.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <cmath>

namespace sandbag {

const char* const kUsage =
    "usage: sandbag [--seconds S | --frames N] [--data DIR] [--seed N] [--screen WxH] [--window WxH | --headless] "
    "[--screenshot FILE] [--native FILE] [--accept-privacy | --refuse-privacy] [--log-level log|warning|error|none] "
    "[--autoplay [lose]] [--levels N] [--help]";

const char* const kHelp =
    "Runs the game in a window where there is a display (the mouse is the touch screen, Escape the back key),\n"
    "on the real clock at 60 frames a second; else, or with --headless, headless at a fixed 1/60 s step.\n"
    "  --seconds S       run S seconds of game time, then quit (default: until the game quits)\n"
    "  --frames N        run N frames, then quit\n"
    "  --data DIR        keep the player's data in DIR (also SANDBAG_DATA)\n"
    "  --seed N          seed of the random generator (default 0)\n"
    "  --screen WxH      the phone's screen size in pixels (default 1080x1920)\n"
    "  --window WxH      window size in pixels (default 540x960: the screen at half size)\n"
    "  --headless        no window, even where there is a display\n"
    "  --screenshot FILE write a PNG of the last frame drawn in the window when the run ends\n"
    "  --native FILE     script the simulated native layer with a JSON file (default: all succeeds)\n"
    "  --accept-privacy  tap Agree when the privacy consent is asked (it is asked until agreed once)\n"
    "  --refuse-privacy  tap Disagree, which quits (default: wait at the question, as the game does)\n"
    "  --log-level L     lowest level printed: log, warning, error, none (default log)\n"
    "  --autoplay [lose] a bot plays: it answers the consent, takes the pop-ups, buys upgrades and fights\n"
    "                    level after level; with lose it fires only the round that sets the enemies on\n"
    "  --levels N        with --autoplay, quit after N battles (default: play on)\n"
    "  --help            this text\n";

namespace {

// Succeeds only when the whole text is one number that fits T. "12x", "", " 12" and "+12" all
// fail, because from_chars skips no blanks, takes no plus sign, and must stop exactly at the end.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920. "1080x" fails on its empty second
// half, and "1x2x3" fails because "2x3" is not a number. Each side must be from 1 to 16384. The
// width may already be overwritten when the height fails, so the outputs count only on true.
bool ParseScreen(const std::string& text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 &&
         width <= 16384 && height <= 16384;
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions options;
  bool windowGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after the help switch, so a bad argument later in the list still gives an
      // error.
      options.help = true;
      continue;
    }
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--accept-privacy" || arg == "--refuse-privacy") {
      const PrivacyAnswer answer = arg == "--accept-privacy" ? PrivacyAnswer::Accept : PrivacyAnswer::Refuse;
      // Repeating the same answer is accepted; only two different ones conflict.
      if (options.privacyAnswer != PrivacyAnswer::None && options.privacyAnswer != answer) {
        error = "give --accept-privacy or --refuse-privacy, not both";
        return std::nullopt;
      }
      options.privacyAnswer = answer;
      continue;
    }
    if (arg == "--autoplay") {
      // The optional word is recognised by looking one argument ahead. When it is "lose", i
      // advances by one to consume it; otherwise the next argument is parsed as usual.
      const bool lose = i + 1 < args.size() && args[i + 1] == "lose";
      options.autoplay = lose ? Autoplay::Lose : Autoplay::Win;
      i += lose;
      continue;
    }
    // From here on an argument needs a value after it. As the last argument, "--seed" is reported
    // as missing its value and "foo" as unknown; an unrecognised "--foo" in that place is also
    // reported as missing a value.
    if (i + 1 >= args.size()) {
      error = arg.rfind("--", 0) == 0 ? "missing value for " + arg : "unknown argument " + arg;
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: "--data --headless" sets the
    // folder to "--headless".
    const std::string& value = args[++i];
    bool ok = true;
    if (arg == "--seconds") {
      double s = 0;
      // from_chars also reads "nan" and "inf"; the comparison rejects the first and isfinite the
      // second.
      ok = ParseNumber(value, s) && s >= 0 && std::isfinite(s);
      options.seconds = s;
    } else if (arg == "--frames") {
      long n = 0;
      ok = ParseNumber(value, n) && n >= 0;
      options.frames = n;
    } else if (arg == "--data") {
      ok = !value.empty();
      options.dataFolder = value;
    } else if (arg == "--native") {
      ok = !value.empty();
      options.nativeSettings = value;
    } else if (arg == "--seed") {
      // The seed is an unsigned 32-bit number, so "-1" and 4294967296 are both refused.
      ok = ParseNumber(value, options.seed);
    } else if (arg == "--screen") {
      ok = ParseScreen(value, options.screenWidth, options.screenHeight);
    } else if (arg == "--window") {
      ok = ParseScreen(value, options.windowWidth, options.windowHeight);
      // The window size has defaults, so the fields alone cannot tell whether the option was
      // given; this flag records it for the check against --headless.
      windowGiven = true;
    } else if (arg == "--screenshot") {
      ok = !value.empty();
      options.screenshot = value;
    } else if (arg == "--levels") {
      int n = 0;
      ok = ParseNumber(value, n) && n > 0;
      options.levels = n;
    } else if (arg == "--log-level") {
      ok = engine::Debug::ParseLevel(value, options.logLevel);
    } else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + arg + ": " + value;
      return std::nullopt;
    }
  }
  if (options.seconds && options.frames) {
    error = "give --seconds or --frames, not both";
    return std::nullopt;
  }
  if (options.levels && options.autoplay == Autoplay::Off) {
    error = "--levels needs --autoplay";
    return std::nullopt;
  }
  // The bot answers the consent as a player would, unless told to refuse.
  if (options.autoplay != Autoplay::Off && options.privacyAnswer == PrivacyAnswer::None) {
    options.privacyAnswer = PrivacyAnswer::Accept;
  }
  if (options.headless && windowGiven) {
    error = "give --window or --headless, not both";
    return std::nullopt;
  }
  return options;
}

}  // namespace sandbag

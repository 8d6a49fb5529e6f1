/*
 * Turns the command line into DesktopOptions, or into an exit code with a message. The table
 * kOptions ties an option's name to its help and to the function that reads its value; parsing and
 * the usage text both work from it, so a new option needs a row and a reader. Readers may store a
 * value before they refuse it, which does no harm because a refusal returns a CommandLine without
 * those options. Voice settings come from the environment and are filled in before the arguments
 * are read.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "app/build_settings.h"
#include "platform/json.h"

namespace {

constexpr int kUsageError = 2;

// The enumerator at the position of `word` among `words`.
template <typename Enum>
bool Choose(std::string_view word, std::initializer_list<std::string_view> words, Enum& choice) {
  // The words must stand in the order of the enumerators, which must count from 0: "ios" is found
  // at position 1 and becomes the enumerator 1. An unknown word leaves the choice as it was.
  const auto* found = std::ranges::find(words, word);
  if (found != words.end()) choice = static_cast<Enum>(found - words.begin());
  return found != words.end();
}

bool ReadServices(std::string_view value, DesktopOptions& options) {
  while (value.ends_with('/')) value.remove_suffix(1);
  options.services = value;
  return value.starts_with("http://") || value.starts_with("https://");
}

bool ReadData(std::string_view value, DesktopOptions& options) {
  options.dataFolder = value;
  return !value.empty();
}

bool ReadPlatform(std::string_view value, DesktopOptions& options) {
  return Choose(value, {"android", "ios", "other"}, options.platform);
}

bool ReadLog(std::string_view value, DesktopOptions& options) {
  return Choose(value, {"debug", "info", "warning", "error"}, options.logLevel);
}

bool ReadSeed(std::string_view value, DesktopOptions& options) {
  options.seed = ParseInteger(value);
  return options.seed.has_value();
}

bool ReadSpeed(std::string_view value, DesktopOptions& options) {
  options.speed = Json(value).Number();
  // Zero and negative speeds are refused.
  return options.speed > 0;
}

bool ReadScreen(std::string_view value, DesktopOptions& options) {
  constexpr int64_t kShortestSide = 240;
  constexpr int64_t kLongestSide = 8000;
  // Without an "x" the position is npos, and npos + 1 wraps to 0, so both halves read the whole
  // text. "480" then gives 480 by 480, which the last line refuses because the width must be less
  // than the height.
  const size_t cross = value.find('x');
  const int64_t width = ParseInteger(value.substr(0, cross)).value_or(0);
  const int64_t height = ParseInteger(value.substr(cross + 1)).value_or(0);
  options.screenSize = {static_cast<float>(width), static_cast<float>(height)};
  // A half that is no number counts as 0 and fails here too. 480x854 passes; 854x480 does not, as
  // the screen is upright.
  return width >= kShortestSide && width < height && height <= kLongestSide;
}

std::string Setting(const char* variable, const char* built) {
  const char* given = std::getenv(variable);
  // A variable that is set but empty still overrides the built-in value.
  return given ? given : built;
}

// A headless game has no sound devices, and joins no conference unless it is told where.
VoiceOptions VoiceSettings(bool headless) {
  using namespace build_settings;
  const IceServer relay = {Setting("VARNELO_VOICE_RELAY", kVoiceRelay), Setting("VARNELO_VOICE_USER", kVoiceRelayUser),
                           Setting("VARNELO_VOICE_PASSWORD", kVoiceRelayPassword)};
  const NetworkConfig servers = {Setting("VARNELO_VOICE_SIGNALLING", headless ? "" : kVoiceSignalling), {relay}};
  if (headless) return {servers};
  return {servers, kDefaultMicrophone, kDefaultSpeaker};
}

bool ReadAds(std::string_view value, DesktopOptions& options) {
  // "off" comes first so that it becomes 0 and "on" becomes 1.
  return Choose(value, {"off", "on"}, options.advertising);
}

struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  bool (*read)(std::string_view value, DesktopOptions& options);
  // When set, the windowed program leaves the option out of its usage and refuses it as unknown.
  bool headlessOnly = false;
};

constexpr std::array kOptions = {
    Option{"--services", "URL", "the online services; without them the game plays offline", ReadServices},
    Option{"--data", "DIR", "where preferences are kept (default: the XDG data folder)", ReadData},
    Option{"--platform", "NAME", "behave as on android (default), ios or other", ReadPlatform},
    Option{"--log", "LEVEL", "debug, info, warning (default) or error", ReadLog},
    Option{"--seed", "N", "the seed of all chance", ReadSeed, true},
    Option{"--speed", "N", "game seconds to a real second (default: as fast as it can)", ReadSpeed, true},
    Option{"--screen", "WxH", "the size of the upright screen in pixels (default: 480x854)", ReadScreen, true},
    Option{"--ads", "on|off", "off: no consent sheet and no ads (default: on)", ReadAds, true},
};

std::string Usage(std::string_view program, bool headless) {
  constexpr size_t kHelpColumn = 20;
  std::string usage = Concat("usage: ", program, " [OPTION]...\n");
  const auto addLine = [&usage](std::string words, std::string_view help) {
    // Pads the words so that the help lines up. It would also cut them at 20 characters, so a name
    // with its value must stay shorter; "--platform NAME" takes 15.
    words.resize(kHelpColumn, ' ');
    usage += Concat("\n  ", words, help);
  };
  for (const Option& option : kOptions) {
    if (headless || !option.headlessOnly) addLine(Concat(option.name, ' ', option.value), option.help);
  }
  addLine("--help", "show this");
  addLine("--version", "show the version");
  return usage;
}

}  // namespace

int CommandLine::Finish() const {
  // Requested text goes to the standard output, refusals to the error stream. The newline added
  // here ends the usage text, whose lines begin with theirs.
  std::fprintf(exitCode == 0 ? stdout : stderr, "%s\n", message.c_str());
  return exitCode.value_or(0);
}

CommandLine ParseCommandLine(std::span<const char* const> arguments, bool headless) {
  const std::string_view path = arguments.front();
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string_view program = path.substr(path.rfind('/') + 1);
  const auto refuse = [program](const auto&... reason) {
    return CommandLine{.exitCode = kUsageError, .message = Concat(program, ": ", reason...)};
  };

  DesktopOptions options{.voice = VoiceSettings(headless), .headless = headless};
  for (size_t index = 1; index < arguments.size(); ++index) {
    const std::string_view word = arguments[index];
    // Words are handled from left to right: a bad option before this one is refused first, and
    // whatever follows is not looked at.
    if (word == "--help") return {.exitCode = 0, .message = Usage(program, headless)};
    if (word == "--version") return {.exitCode = 0, .message = Concat(program, ' ', build_settings::kVersion)};

    const auto* option = std::ranges::find(kOptions, word, &Option::name);
    if (option == kOptions.end() || (option->headlessOnly && !headless)) return refuse("unknown option ", word);
    // The next word is taken as the value whatever it looks like, so "--data --help" names a
    // folder. When an option is repeated, the later value replaces the earlier one.
    if (++index == arguments.size()) return refuse(word, " needs a value");
    if (!option->read(arguments[index], options)) return refuse(word, " cannot be \"", arguments[index], '"');
  }
  // The exit code stays empty, which tells the caller to run the program.
  return {.options = options};
}

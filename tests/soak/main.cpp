// The soak program: long runs of the real game under abuse, one scenario a file.
#include <gmock/gmock.h>

#include <iostream>
#include <map>

#include "app/build_settings.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/text.h"
#include "soak/soak.h"

namespace {

// Takes the options of a soak run from the command line, then runs the scenarios as GoogleTest
// tests. GoogleTest strips its own flags first, the remaining words fill a `Soak`, and a word that
// does not fit ends the program with the usage text before a test starts.
constexpr const char* kUsage = R"(usage: soak [--gtest_filter=SCENARIO*] [options]
  --seed N              of the first match, or of the whole run
  --mutations N         Hostile: of each server message in each situation; 1000 is all of them
  --steps N             Monkey: taps, keys and pauses
  --offline-matches N   OfflineMatches
  --online-matches N    OnlineMatches
  --ledger-flows N      Ledger: ways to earn or spend, each with its faults
  --trace               prints every step, or online match, before it is taken
)";

bool ReadOptions(const std::vector<std::string>& words, Soak& soak) {
  const std::map<std::string, int64_t*> numbers = {{"--seed", &soak.seed},
                                                   {"--mutations", &soak.mutations},
                                                   {"--steps", &soak.steps},
                                                   {"--offline-matches", &soak.offlineMatches},
                                                   {"--online-matches", &soak.onlineMatches},
                                                   {"--ledger-flows", &soak.ledgerFlows}};
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--trace") {
      soak.trace = true;
      continue;
    }
    const auto option = numbers.find(*word);
    // The increment steps onto the value, so `--steps 500` uses up two words; an option at the
    // very end has none and is refused before `word` is read.
    if (option == numbers.end() || ++word == words.end()) return false;
    *option->second = ParseInteger(*word).value_or(0);
    // Text that is not a number has become 0, so `--steps abc` is refused just as `--steps 0` is.
    if (*option->second <= 0) return false;
  }
  return true;
}

}  // namespace

int main(int count, char* arguments[]) {
  testing::InitGoogleMock(&count, arguments);
  Soak soak;
  if (!ReadOptions({arguments + 1, arguments + count}, soak)) {
    std::cerr << kUsage;
    // Differs from the 1 that `RUN_ALL_TESTS` returns when a test fails.
    return 2;
  }
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  return RUN_ALL_TESTS();
}

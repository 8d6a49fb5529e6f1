// The platform's plain values: JSON, text, the command line and the sound mixer.
#include <gmock/gmock.h>

#include "app/options.h"
#include "platform/desktop/services/mixer.h"
#include "platform/json.h"

namespace {

using testing::ElementsAre;

TEST(Json, ReadsLeniently) {
  const Json value = *Json::Parse(R"({"n": "12", "t": 1500, "huge": 1e300, "f": -2.9, "yes": "true", "list": [1]})");
  EXPECT_EQ(value["n"].Int(), 12);
  EXPECT_EQ(value["t"].Text(), "1500");
  // Numbers out of range stop at the limit of the type asked for, and fractions are cut towards
  // zero, so -2.9 gives -2.
  EXPECT_EQ(value["huge"].Int(), INT32_MAX);
  EXPECT_EQ(value["huge"].Long(), INT64_MAX);
  EXPECT_EQ(value["f"].Int(), -2);
  EXPECT_TRUE(value["yes"].Bool());
  EXPECT_EQ(value["list"].Text(), "");
  // A wrong index or key gives a value that can be asked further and reads as 0.
  EXPECT_EQ(value["list"].At(-1)["absent"]["deeper"].Int(), 0);
  EXPECT_TRUE(value["t"].Items().empty());
}

TEST(Json, KeepsKeyOrderAndRefusesWhatIsBrokenOrTooDeep) {
  // Keys stay as inserted, not sorted, and a byte that is not UTF-8 becomes the replacement
  // character.
  EXPECT_EQ(Json({{"z", 1}, {"a", "\xFF"}, {"m", true}}).Dump(), "{\"z\":1,\"a\":\"\uFFFD\",\"m\":true}");
  EXPECT_FALSE(Json::Parse("{\"a\":"));
  // Well-formed but 100,000 levels deep, which could exhaust the stack of a parser that recurses
  // without a limit.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Text, PercentCodingRoundTripsAndLeavesBrokenEscapes) {
  EXPECT_EQ(PercentEncoded("é +%~"), "%C3%A9%20%2B%25~");
  EXPECT_EQ(PercentDecoded("%C3%A9%20%2B%25~"), "é +%~");
  // A plus becomes a space, while a percent sign without two hex digits stays, also before a sign
  // (%-1) or at a cut end (%4).
  EXPECT_EQ(PercentDecoded("100%+%zz%-1%4"), "100% %zz%-1%4");
}

TEST(CommandLine, NamesWhatItCannotUse) {
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"bin/varnelo", "--colour"}, "varnelo: unknown option --colour"},
      {{"varnelo", "--seed", "1"}, "varnelo: unknown option --seed"},
      {{"varnelo", "--log"}, "varnelo: --log needs a value"},
      {{"varnelo", "--platform", "amiga"}, "varnelo: --platform cannot be \"amiga\""},
      {{"varnelo", "--services", "ftp://x"}, "varnelo: --services cannot be \"ftp://x\""},
  };
  for (const auto& [arguments, message] : cases) {
    const CommandLine line = ParseCommandLine(arguments, /*headless=*/false);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_EQ(line.message, message);
  }
}

TEST(Mixer, OverlapsClampsAndKeepsMutedSoundsRunning) {
  const std::vector<int16_t> loop = {1, 2, 3};
  const std::vector<int16_t> effect = {10, 20, INT16_MAX};
  std::vector<int16_t> block(2);
  Mixer mixer;
  mixer.Loop(loop);
  mixer.Play(effect);
  mixer.Play(effect);
  mixer.Fill(block);
  // The same effect played twice before a Fill sounds once: 1 + 10 and 2 + 20.
  EXPECT_THAT(block, ElementsAre(11, 22));
  mixer.Play(effect);
  mixer.Fill(block);
  // The loop goes on with 3 and wraps to 1. The first effect's last sample and the new effect's 10
  // push the sum over the limit; then 1 + 20 gives 21.
  EXPECT_THAT(block, ElementsAre(INT16_MAX, 21));

  mixer.SetMuted(true);
  mixer.Fill(block);
  EXPECT_THAT(block, ElementsAre(0, 0));
  mixer.SetMuted(false);
  mixer.Fill(block);
  // The muted block used up 2 and 3 of the loop, so it is back at its start.
  EXPECT_THAT(block, ElementsAre(1, 2));
}

}  // namespace

#include "curvegen/command_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvegen {
namespace {

std::vector<std::uint8_t> Tail(const std::string& text, std::size_t length) {
  std::vector<std::uint8_t> tail(1 + text.size());
  tail[0] = static_cast<std::uint8_t>(length);
  std::copy(text.begin(), text.end(), tail.begin() + 1);
  return tail;
}

TEST(CommandTailTest, ReadsTheSixNumbersAsTheEditorWritesThem) {
  // Five digits each, one blank between, a line feed after the sixth; the length byte is 35.
  auto tail = Tail("00028 12345 00000 65535 00496 00001\n\r", 35);
  CurveAddresses a = ParseCommandTail(tail);
  EXPECT_EQ(a.input, (platform::SegOff{12345, 28}));
  EXPECT_EQ(a.output, (platform::SegOff{65535, 0}));
  EXPECT_EQ(a.message, (platform::SegOff{1, 496}));
}

TEST(CommandTailTest, NumbersAreReadAsCIntegersModulo65536) {
  struct Case {
    std::string text;
    std::uint16_t first;
  };
  const Case cases[] = {
      {"  \t 42", 42}, {"+7", 7},    {"-2", 0xFFFE}, {"65536", 0},
      {"70000", 4464}, {"12ab", 12}, {"x12", 0},     {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandTail(Tail(c.text, c.text.size())).input.offset, c.first) << c.text;
  }
}

TEST(CommandTailTest, StopsAtTheLengthByteAndReadsMissingNumbersAsZero) {
  // Only "1 2 3" is inside the tail; the message buffer address reads as 0:0.
  CurveAddresses a = ParseCommandTail(Tail("1 2 3 4 5 6", 5));
  EXPECT_EQ(a.input, (platform::SegOff{2, 1}));
  EXPECT_EQ(a.output, (platform::SegOff{0, 3}));
  EXPECT_TRUE(a.message.IsNull());
  // A number without digits stops the reading there: everything after it reads as 0.
  a = ParseCommandTail(Tail("1 - 3 4 5 6", 11));
  EXPECT_EQ(a.input, (platform::SegOff{0, 1}));
  EXPECT_TRUE(a.message.IsNull());
  EXPECT_TRUE(ParseCommandTail({}).input.IsNull());
}

}  // namespace
}  // namespace curvegen

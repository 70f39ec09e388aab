/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions: a table of known
 * pairs first, then a round trip over the whole byte range, then code points that have no byte and
 * must give an empty optional.
 */
#include "platform/cp437_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace platform {
namespace {

TEST(Cp437TextTest, KnownCharactersOfEachRange) {
  struct Case {
    std::uint8_t code;
    char32_t code_point;
  };
  for (const Case& c :
       {Case{0x07, 0x07}, Case{'A', 'A'}, Case{0x7E, 0x7E}, Case{0x80, 0x00C7}, Case{0x82, 0x00E9},
        Case{0x87, 0x00E7}, Case{0xA0, 0x00E1}, Case{0xB0, 0x2591}, Case{0xC4, 0x2500},
        Case{0xDB, 0x2588}, Case{0xE1, 0x00DF}, Case{0xF8, 0x00B0}, Case{0xFF, 0x00A0}}) {
    EXPECT_EQ(Cp437ToUnicode(c.code), c.code_point) << int{c.code};
    EXPECT_EQ(UnicodeToCp437(c.code_point), std::optional<std::uint8_t>(c.code)) << int{c.code};
  }
}

TEST(Cp437TextTest, EveryCharacterComesBackAndForeignCodePointsHaveNone) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), std::optional<std::uint8_t>(byte)) << code;
  }
  EXPECT_EQ(UnicodeToCp437(0x00E3), std::nullopt);  // a with tilde is not in the code page
  EXPECT_EQ(UnicodeToCp437(0x20AC), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(0x1F600), std::nullopt);
}

}  // namespace
}  // namespace platform

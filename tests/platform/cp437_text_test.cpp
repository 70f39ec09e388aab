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

// A letter the code page lacks shows as its base letter on a screen; what is no letter, as "?".
TEST(Cp437TextTest, ALetterTheCodePageLacksShowsAsItsBaseLetter) {
  struct Case {
    char32_t code_point;
    std::uint8_t shown;
  };
  for (const Case& c : {
           Case{U'ã', 'a'}, Case{U'õ', 'o'}, Case{U'Ã', 'A'}, Case{U'Õ', 'O'},
           Case{U'Á', 'A'}, Case{U'Ê', 'E'}, Case{U'Ô', 'O'}, Case{U'Ú', 'U'},
           Case{U'ẽ', 'e'}, Case{U'Ũ', 'U'}, Case{U'ý', 'y'},
           Case{U'ç', 0x87}, Case{U'é', 0x82}, Case{U'â', 0x83}, Case{U'Ç', 0x80},  // its own
           Case{U'x', 'x'}, Case{U'×', '?'}, Case{U'€', '?'}, Case{0x1F600, '?'},
       }) {
    EXPECT_EQ(Cp437ShownFor(c.code_point), c.shown) << static_cast<std::uint32_t>(c.code_point);
  }
  // Every Latin-1 letter shows as a letter.
  for (char32_t code_point = 0xC0; code_point <= 0xFF; ++code_point) {
    if (code_point == 0xD7 || code_point == 0xF7 || code_point == 0xDE || code_point == 0xFE) {
      continue;  // the signs and thorn, no letter of a mark
    }
    EXPECT_NE(Cp437ShownFor(code_point), '?') << static_cast<std::uint32_t>(code_point);
  }
}

}  // namespace
}  // namespace platform

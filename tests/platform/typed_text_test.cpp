#include "platform/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct TextCase {
  const char* utf8;
  std::vector<KeyWord> expected;
};

constexpr KeyWord Apostrophe = 0x2827;
constexpr KeyWord GraveKey = 0x2960;
constexpr KeyWord TildeKey = 0x297E;
constexpr KeyWord CaretKey = 0x075E;

TEST(TypedText, TextInputBecomesTheKeysOfItsCharacters) {
  const TextCase cases[] = {
      {"a", {0x1E61}},
      {"A", {0x1E41}},
      {" ", {0x3920}},
      {"~", {TildeKey}},
      {"\xC2\xB0", {0x00F8}},      // ° is in code page 437
      {"\xC3\xB1", {0x00A4}},      // so is ñ, which the editor does not compose
      {"\xE2\x96\x88", {0x00DB}},  // full block
      {"\xC2\xA0", {0x00FF}},      // no-break space
      {"\xE2\x82\xAC", {}},        // the euro sign is not
      {"\xF0\x9F\x98\x80", {}},    // nor anything past the basic plane
      {"e\xC3\xA3\xC3\xA9!", {0x1265, TildeKey, 0x1E61, Apostrophe, 0x1265, 0x0221}},
      {"\x7F\x01", {}},     // control characters
      {"\xC3", {}},         // a sequence cut short
      {"\xA9z", {0x2C7A}},  // a stray continuation byte is skipped
      {"\xE2\x96z", {0x2C7A}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(KeysForText(c.utf8), c.expected) << c.utf8;
  }
}

// Every letter the editor composes, with the accent key before it.
TEST(TypedText, AccentedLettersComeAsTheAccentThenTheLetter) {
  struct Accent {
    KeyWord key;
    const char* capitals;  // A E I O U, each in UTF-8
    const char* smalls;
  };
  const Accent accents[] = {
      {Apostrophe, "ÁÉÍÓÚ", "áéíóú"},
      {GraveKey, "ÀÈÌÒÙ", "àèìòù"},
      {TildeKey, "ÃẼĨÕŨ", "ãẽĩõũ"},
      {CaretKey, "ÂÊÎÔÛ", "âêîôû"},
  };
  for (const Accent& accent : accents) {
    for (const bool capital : {true, false}) {
      std::string_view text = capital ? accent.capitals : accent.smalls;
      for (const char letter : std::string_view(capital ? "AEIOU" : "aeiou")) {
        const std::optional<char32_t> code_point = TakeCodePoint(text);
        ASSERT_TRUE(code_point.has_value());
        EXPECT_EQ(
            KeysTyping(*code_point),
            (std::vector<KeyWord>{accent.key, KeyForCharacter(static_cast<std::uint8_t>(letter))}))
            << letter << " with " << KeyChar(accent.key);
      }
      EXPECT_TRUE(text.empty());
    }
  }
  EXPECT_EQ(KeysForText("Çç"), (std::vector<KeyWord>{Apostrophe, 0x2E43, Apostrophe, 0x2E63}));
  // No diaeresis in the editor: the bare letter.
  EXPECT_EQ(KeysForText("Üü"), (std::vector<KeyWord>{0x1655, 0x1675}));
}

}  // namespace
}  // namespace platform

/*
 * Checks the translation of key scripts into steps and back. KeyForName and NameOfKey go between a
 * key's name and its key word. ParseKeyScript gives either the list of steps or an error with its
 * line, so the tests first ask which of the two they hold and stop if it is the wrong one.
 * ScriptWord spells a step as a script word, and parsing the spelled words again must give equal
 * steps.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NameCase {
  const char* name;
  KeyWord key;
};

TEST(KeyWords, NamesGiveTheBiosKeyWords) {
  // The high byte of a key word is the scan code and the low byte the character: Enter is 0x1C0D,
  // scan code 0x1C with character 0x0D. Keys that type no character, such as F1 with 0x3B00, have
  // a low byte of zero.
  const NameCase cases[] = {
      {"Esc", 0x011B},       {"Enter", 0x1C0D},   {"Tab", 0x0F09},      {"Shift+Tab", 0x0F00},
      {"Backspace", 0x0E08}, {"Space", 0x3920},   {"Ins", 0x5200},      {"Del", 0x5300},
      {"Up", 0x4800},        {"Down", 0x5000},    {"Left", 0x4B00},     {"Right", 0x4D00},
      {"Home", 0x4700},      {"End", 0x4F00},     {"PgUp", 0x4900},     {"PgDn", 0x5100},
      {"F1", 0x3B00},        {"F10", 0x4400},     {"Alt+F1", 0x6800},   {"Alt+F5", 0x6C00},
      {"Alt+F7", 0x6E00},    {"Alt+F10", 0x7100}, {"Alt+C", 0x2E00},    {"Alt+M", 0x3200},
      {"Alt+Q", 0x1000},     {"Ctrl+C", 0x2E03},  {"a", 0x1E61},        {"A", 0x1E41},
      {"+", 0x0D2B},         {"7", 0x0837},       {"Key:80FF", 0x80FF}, {"Ctrl+Z", 0x2C1A},
      {"Ctrl+Y", 0x1519},
  };
  for (const NameCase& c : cases) {
    auto key = KeyForName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
    // The key words are compared, not the names, so NameOfKey may spell a key differently as long
    // as its name leads back to the same word.
    EXPECT_EQ(KeyForName(NameOfKey(c.key)), c.key) << c.name;
  }
  EXPECT_FALSE(KeyForName("F11").has_value());
  // Names are matched with their case: "Enter" is known, "enter" is not.
  EXPECT_FALSE(KeyForName("enter").has_value());
  EXPECT_FALSE(KeyForName("Key:12G4").has_value());
}

TEST(KeyScript, ReadsNamesQuotedTextAndComments) {
  // Without the C++ escapes the quoted text is a \"b, where the backslash keeps the inner quote
  // from ending it. It types four keys: a, space, the quote and b.
  auto parsed = ParseKeyScript("F2 Enter # open the menu\n\"a \\\"b\" PrtSc\n  Esc Close");
  auto* steps = std::get_if<std::vector<ScriptStep>>(&parsed);
  ASSERT_NE(steps, nullptr);
  using K = ScriptStep::Kind;
  std::vector<ScriptStep> expected{{K::Key, 0x3C00},    {K::Key, 0x1C0D}, {K::Key, 0x1E61},
                                   {K::Key, 0x3920},    {K::Key, 0x2822}, {K::Key, 0x3062},
                                   {K::PrintScreen, 0}, {K::Key, 0x011B}, {K::Close, 0}};
  EXPECT_EQ(*steps, expected);
  EXPECT_EQ(ScriptWord(expected.back()), "Close");
}

TEST(KeyScript, QuotedTextIsUtf8AndAccentedLettersTypeTheirTwoKeys) {
  auto parsed = ParseKeyScript("\"ação\"");
  auto* steps = std::get_if<std::vector<ScriptStep>>(&parsed);
  ASSERT_NE(steps, nullptr);
  std::vector<ScriptStep> expected;
  // Four letters become six keys, as ç is typed as ' then c and ã as ~ then a. The accents are
  // therefore steps 1 and 3, and their letters steps 2 and 4.
  for (const char c : std::string_view("a'c~ao")) {
    expected.push_back({ScriptStep::Kind::Key, KeyForCharacter(static_cast<std::uint8_t>(c))});
  }
  // The keys of a composed letter carry it, for a terminal: on the accent, and the letter after.
  expected[1].character = U'ç';
  expected[2].continues_character = true;
  expected[3].character = U'ã';
  expected[4].continues_character = true;
  EXPECT_EQ(*steps, expected);
  // The degree sign has no scan code here: its two UTF-8 bytes become one step with the character
  // 0xF8 alone.
  EXPECT_EQ(std::get<std::vector<ScriptStep>>(ParseKeyScript("\"\xC2\xB0\"")),
            (std::vector<ScriptStep>{{ScriptStep::Kind::Key, 0x00F8}}));  // ° in code page 437
  // A character no key types, or bytes that are not UTF-8, are refused with their line.
  for (const char* bad : {"Esc\n\"x\xE2\x82\xAC\"", "Esc\n\"\xE9t\xE9\""}) {
    auto refused = ParseKeyScript(bad);
    ASSERT_TRUE(std::holds_alternative<KeyScriptError>(refused)) << bad;
    EXPECT_EQ(std::get<KeyScriptError>(refused).line, 2) << bad;
  }
}

TEST(KeyScript, ReadsKeysTypedAheadAndWritesThemBack) {
  // What follows the first colon is read as a key name of its own, so "Ahead:Key:80FF" works
  // although that name has a colon too.
  auto parsed = ParseKeyScript("Enter Ahead:Esc Ahead:a Ahead:Key:80FF Ahead:F10");
  auto* steps = std::get_if<std::vector<ScriptStep>>(&parsed);
  ASSERT_NE(steps, nullptr);
  using K = ScriptStep::Kind;
  std::vector<ScriptStep> expected{{K::Key, 0x1C0D},
                                   {K::KeyAhead, 0x011B},
                                   {K::KeyAhead, 0x1E61},
                                   {K::KeyAhead, 0x80FF},
                                   {K::KeyAhead, 0x4400}};
  EXPECT_EQ(*steps, expected);
  std::string written;
  // The blank after each word keeps neighbours apart when the text is parsed again.
  for (const ScriptStep& step : expected) written += ScriptWord(step) + " ";
  EXPECT_EQ(std::get<std::vector<ScriptStep>>(ParseKeyScript(written)), expected);
  // Only keys are typed ahead.
  for (const char* bad : {"Ahead:", "Ahead:Bogus", "Ahead:PrtSc", "Ahead:Mouse:1,1",
                          "Ahead:Click:Left", "Ahead:Ahead:Esc", "Ahead:\"a\""}) {
    EXPECT_TRUE(std::holds_alternative<KeyScriptError>(ParseKeyScript(bad))) << bad;
  }
}

TEST(KeyScript, ReadsMouseStepsAndWritesThemBack) {
  auto parsed = ParseKeyScript("Mouse:639,199 Click:Left Click:Middle Mouse:0,0");
  auto* steps = std::get_if<std::vector<ScriptStep>>(&parsed);
  ASSERT_NE(steps, nullptr);
  using K = ScriptStep::Kind;
  // After the kind and the key come x, y and the button, where left is 0 and middle is 2. The
  // moves go to opposite corners of the 640 by 200 screen.
  std::vector<ScriptStep> expected{{K::MouseMove, 0, 639, 199, 0},
                                   {K::MouseClick, 0, 0, 0, 0},
                                   {K::MouseClick, 0, 0, 0, 2},
                                   {K::MouseMove, 0, 0, 0, 0}};
  EXPECT_EQ(*steps, expected);
  std::string written;
  for (const ScriptStep& step : expected) written += ScriptWord(step) + " ";
  EXPECT_EQ(std::get<std::vector<ScriptStep>>(ParseKeyScript(written)), expected);
  // 640 and 200 are the first values past the right and bottom edges.
  for (const char* bad : {"Mouse:640,0", "Mouse:1,200", "Mouse:5", "Click:Fourth", "Mouse:-1,3"}) {
    EXPECT_TRUE(std::holds_alternative<KeyScriptError>(ParseKeyScript(bad))) << bad;
  }
}

TEST(KeyScript, ReportsTheLineOfTheFirstError) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"Enter\n\nF13 Esc", 3},
      {"Esc\n\"never closed\nEnter", 2},
      {"# only a comment \"\nEnter Bogus", 2},
  };
  for (const Case& c : cases) {
    auto parsed = ParseKeyScript(c.text);
    auto* error = std::get_if<KeyScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
  }
}

TEST(KeyScript, WordsAreBounded) {
  const std::string longest_text(MaxScriptWordBytes, 'a');
  auto parsed = ParseKeyScript("Enter \"" + longest_text + "\"");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
  // Each letter is one step and Enter adds one. The quotes themselves do not count towards the
  // limit, or this text would be refused.
  EXPECT_EQ(std::get<std::vector<ScriptStep>>(parsed).size(), MaxScriptWordBytes + 1);

  // The second text is too long and also never closed; the length is what gets reported. The third
  // shows that a word without quotes has the same limit but its own message.
  const struct {
    std::string text;
    const char* message;
  } refused[] = {
      {"Enter\n\"" + longest_text + "a\"", "quoted text longer than 65536 bytes"},
      {"Enter\n\"" + longest_text + "aa", "quoted text longer than 65536 bytes"},
      {"Enter\n" + longest_text + "a Esc", "a word longer than 65536 bytes"},
  };
  for (const auto& c : refused) {
    parsed = ParseKeyScript(c.text);
    const auto* error = std::get_if<KeyScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << c.message;
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->message, c.message);
  }
}

}  // namespace
}  // namespace platform

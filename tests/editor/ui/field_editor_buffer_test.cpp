/*
 * Tests the field's text handling without an editor or a screen: keys go into a FieldBuffer
 * through Apply, and Finish gives the text that the field would return. Most checks are tables
 * whose rows each get a new buffer, so no row depends on the one before. The last test covers
 * ReadFieldNumber, which turns such a text into a number or refuses it.
 */
#include "editor/ui/field_editor_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor::ui {
namespace {

namespace keys = platform::keys;
using platform::KeyForCharacter;

std::vector<platform::KeyWord> Typed(std::string_view text) {
  std::vector<platform::KeyWord> typed;
  // The cast keeps bytes from 80h positive; a signed char would be extended to a negative value
  // first.
  for (char c : text) typed.push_back(KeyForCharacter(static_cast<std::uint8_t>(c)));
  return typed;
}

// Takes the first keys by value, so the caller's sequence stays as it was.
std::vector<platform::KeyWord> Then(std::vector<platform::KeyWord> first,
                                    std::initializer_list<platform::KeyWord> more) {
  first.insert(first.end(), more);
  return first;
}

std::string Text(const FinishedField& finished) {
  // The length decides where the text ends, so leading and embedded blanks are part of the
  // comparison.
  return std::string(finished.text.data(), finished.length);
}

// One row: a field of `length` positions starts with `start`, receives `keys`, and must end with
// `text` and with the cursor on the zero-based position `cursor`.
struct FieldCase {
  const char* name;
  std::size_t length;
  std::string_view start;
  std::vector<platform::KeyWord> keys;
  std::string text;  // the finished text, empty when the field comes back empty
  std::size_t cursor;
};

TEST(FieldBufferTest, KeysAndTheFinishRule) {
  // Typing "ABCDE" into three positions puts A, B and C in 0, 1 and 2; the cursor then stays on 2,
  // where D and E each replace the last character, giving "ABE". Right may go beyond the text but
  // not beyond the field: with "AB" in three positions it stops on 2. Backspace after "ABC" goes
  // from 3 to 2 and blanks the C, which the finish then drops as a trailing blank.
  const FieldCase cases[] = {
      {"typing past the end replaces the last character", 3, "", Typed("ABCDE"), "ABE", 2},
      {"blanks only are empty", 4, "", Typed("   "), "", 3},
      {"leading and embedded blanks stay, trailing ones go", 9, "  AB CD  ", {}, "  AB CD", 0},
      {"default text is cut to the field", 3, "PLANTA", {}, "PLA", 0},
      {"Right stops on the last position",
       3,
       "AB",
       {keys::Right, keys::Right, keys::Right},
       "AB",
       2},
      {"Left stops on the first position", 3, "AB", Then(Typed("X"), {keys::Left, keys::Left}),
       "XB", 0},
      {"Backspace moves left and blanks", 5, "", Then(Typed("ABC"), {keys::Backspace}), "AB", 2},
      {"Backspace on the first position blanks it", 3, "AB", {keys::Backspace}, " B", 0},
      {"Del at the last character shortens the text",
       5,
       "ABC",
       {keys::Right, keys::Right, keys::Del},
       "AB",
       2},
      {"Del in the middle moves the rest left", 6, "ABCDEF", {keys::Right, keys::Del}, "ACDEF", 1},
      {"Del past the text changes nothing",
       6,
       "AB",
       {keys::Right, keys::Right, keys::Right, keys::Del},
       "AB",
       3},
      {"Ins at the first position loses the last character of a full field",
       5,
       "ABCDE",
       {keys::Ins},
       " ABCD",
       0},
      {"Ins in the middle opens a blank", 6, "ABC", {keys::Right, keys::Ins}, "A BC", 1},
      {"Del blanks control bytes inside the text",
       6,
       std::string_view("A\x01"
                        "BC",
                        4),
       {keys::Right, keys::Right, keys::Del},
       "A C",
       2},
      {"control characters, ~ and other extended keys are ignored",
       4,
       "",
       {KeyForCharacter('\t'), KeyForCharacter('~'), keys::F2, keys::Home, keys::AltF1,
        KeyForCharacter('}')},
       "}",
       1},
  };
  for (const FieldCase& c : cases) {
    FieldBuffer buffer(c.length);
    buffer.Start(c.start);
    // The second argument is false because these are not file name fields; it matters for F1.
    for (platform::KeyWord key : c.keys) buffer.Apply(key, false);
    const FinishedField finished = buffer.Finish();
    EXPECT_EQ(Text(finished), c.text) << c.name;
    EXPECT_EQ(finished.empty(), c.text.empty()) << c.name;
    EXPECT_EQ(buffer.cursor(), c.cursor) << c.name;
  }
}

TEST(FieldBufferTest, TheNineCharacterExampleKeepsSevenCharacters) {
  FieldBuffer buffer(9);
  buffer.Start("");
  for (platform::KeyWord key : Typed("  AB CD  ")) buffer.Apply(key, false);
  const FinishedField finished = buffer.Finish();
  // Two blanks, "AB", a blank and "CD" make seven; the two trailing blanks go. Here the nine
  // characters are typed, while the table above gives them as start text.
  EXPECT_EQ(finished.length, 7);
  EXPECT_EQ(Text(finished), "  AB CD");
}

TEST(FieldBufferTest, KeysThatEndOrShowTheField) {
  struct Case {
    platform::KeyWord key;
    bool file_name_field;
    FieldAction action;
  };
  // The action tells the caller how much to redraw: a character changes one cell, while Del and
  // Ins shift what follows and need the whole field. F1 opens a list only when the flag marks a
  // file name field.
  const Case cases[] = {
      {keys::Esc, false, FieldAction::Cancel},
      {keys::Enter, false, FieldAction::Finish},
      {platform::MakeKey(0, 0x0D), false, FieldAction::Finish},  // Enter from the mouse
      {keys::Up, false, FieldAction::FinishUp},
      {keys::Down, false, FieldAction::FinishDown},
      {keys::F1, true, FieldAction::OpenList},
      {keys::F1, false, FieldAction::None},
      {KeyForCharacter('a'), false, FieldAction::ShowCell},
      {keys::Del, false, FieldAction::ShowAll},
      {keys::Ins, false, FieldAction::ShowAll},
      {keys::Left, false, FieldAction::None},
  };
  for (const Case& c : cases) {
    FieldBuffer buffer(8);
    buffer.Start("AB");
    EXPECT_EQ(buffer.Apply(c.key, c.file_name_field), c.action) << platform::NameOfKey(c.key);
  }
}

TEST(FieldBufferTest, ShowCellNamesThePositionWritten) {
  FieldBuffer buffer(3);
  buffer.Start("");
  buffer.Apply(KeyForCharacter('A'), false);
  // The character went to position 0 while the cursor moved on to 1, so the cell to redraw cannot
  // be taken from the cursor.
  EXPECT_EQ(buffer.changed(), 0u);
  EXPECT_EQ(buffer.cursor(), 1u);
  buffer.Apply(keys::Backspace, false);
  EXPECT_EQ(buffer.changed(), 0u);
  EXPECT_EQ(buffer.edit()[0], ' ');
}

TEST(ReadFieldNumberTest, DigitsBlanksAndRefusals) {
  struct Case {
    std::string_view text;
    std::optional<std::uint16_t> value;
  };
  // Blanks are skipped wherever they stand, so "1 0" reads as 10. The digits are limited as well
  // as the value: "65536" has five digits but exceeds 16 bits, and "000001" is refused for its six
  // digits although its value is 1. Zero is a valid number, which is why a refusal needs an empty
  // optional.
  const Case cases[] = {
      {"20", 20},
      {"  7 ", 7},
      {"1 0", 10},
      {"00042", 42},
      {"65535", 65535},
      {"0", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {"65536", std::nullopt},
      {"123456", std::nullopt},
      {"000001", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFieldNumber(c.text), c.value) << "'" << c.text << "'";
  }
}

}  // namespace
}  // namespace editor::ui

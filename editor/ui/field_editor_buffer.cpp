/*
 * Holds the characters and cursor of one open field and turns each key into an edit plus an action
 * that tells the caller what to redraw or how to end. Start loads the buffer, then Apply takes one
 * key at a time. Del and Ins first pass the text through FinishField, so the rule that cleans an
 * entered text also sets what Rebuild copies. ReadFieldNumber stands apart and works on any text.
 */
#include "editor/ui/field_editor_buffer.h"

#include <algorithm>
#include <cassert>

namespace editor::ui {
namespace {

constexpr std::uint8_t FirstTyped = 0x20;
constexpr std::uint8_t LastTyped = 0x7D;
constexpr int MaxNumberDigits = 5;

// The cast matters where char is signed: bytes from 80h up would otherwise be negative and count
// as blanks.
bool AboveBlank(char c) { return static_cast<unsigned char>(c) > ' '; }

}  // namespace

// The text keeps its place in the field; only the length shrinks. With a field of 6 holding A,
// 01h, B and three blanks, the last character above blank is at index 2, so the length is 3 and
// the text reads "A B".
FinishedField FinishField(const FieldText& edit, std::size_t field_length) {
  assert(field_length >= 1 && field_length <= FieldMaxChars);
  FinishedField finished;
  std::copy_n(edit.begin(), field_length, finished.text.begin());
  std::size_t length = 0;
  for (std::size_t i = 0; i < field_length; ++i) {
    if (AboveBlank(finished.text[i])) length = i + 1;
  }
  // Control bytes inside the text (from a default text) would print as odd glyphs and end
  // names early: they become blanks. Those after the text are left to the caller's length.
  for (std::size_t i = 0; i < length; ++i) {
    if (!AboveBlank(finished.text[i])) finished.text[i] = ' ';
  }
  finished.length = static_cast<std::uint8_t>(length);
  return finished;
}

FieldBuffer::FieldBuffer(std::size_t field_length) : length_(field_length) {
  assert(field_length >= 1 && field_length <= FieldMaxChars);
}

void FieldBuffer::Start(std::string_view text) {
  // Blanking first keeps the tail of an earlier, longer text from showing behind a shorter one.
  edit_ = BlankFieldText();
  std::copy_n(text.begin(), std::min(text.size(), length_), edit_.begin());
  cursor_ = 0;
}

// Copies the finished text while dropping or adding one position at the cursor. In a field of 4
// holding "ABCD" with the cursor on 1, deleting gives "ACD" and inserting gives "A BC", the D
// being lost. With the cursor past the text's end neither case is met and the text keeps its
// characters.
void FieldBuffer::Rebuild(const FinishedField& finished, bool insert_blank) {
  FieldText rebuilt = BlankFieldText();
  const std::size_t text_end = finished.length;
  std::size_t out = 0;
  for (std::size_t in = 0; in < text_end && out < length_; ++in) {
    if (in == cursor_) {
      if (insert_blank) {
        ++out;  // the blank is already there
        // With the cursor on the last position the blank fills the field; going on would write
        // beyond it.
        if (out == length_) break;
      } else {
        continue;  // the deleted character
      }
    }
    rebuilt[out++] = finished.text[in];
  }
  edit_ = rebuilt;
}

FieldAction FieldBuffer::Apply(platform::KeyWord key, bool file_name_field) {
  const std::uint8_t character = platform::KeyChar(key);
  const std::size_t last = length_ - 1;
  if (character == 0x1B) return FieldAction::Cancel;
  if (character == 0x0D) return FieldAction::Finish;
  if (character == 0x08) {
    if (cursor_ > 0) --cursor_;
    // At position 0 the cursor cannot move, so Backspace blanks the first character itself.
    edit_[cursor_] = ' ';
    changed_ = cursor_;
    return FieldAction::ShowCell;
  }
  if (character >= FirstTyped && character <= LastTyped) {
    edit_[cursor_] = static_cast<char>(character);
    // Noted before the cursor moves, since the caller must redraw the written cell and not the
    // next one.
    changed_ = cursor_;
    if (cursor_ < last) ++cursor_;
    return FieldAction::ShowCell;
  }
  // Scan codes count only for keys without a character, so other control characters, such as Tab,
  // stop here.
  if (character != 0) return FieldAction::None;
  switch (platform::KeyScan(key)) {
    case platform::KeyScan(platform::keys::Right):
      if (cursor_ < last) ++cursor_;
      return FieldAction::None;
    case platform::KeyScan(platform::keys::Left):
      if (cursor_ > 0) --cursor_;
      return FieldAction::None;
    case platform::KeyScan(platform::keys::Del):
      Rebuild(Finish(), false);
      return FieldAction::ShowAll;
    case platform::KeyScan(platform::keys::Ins):
      Rebuild(Finish(), true);
      return FieldAction::ShowAll;
    case platform::KeyScan(platform::keys::Up):
      return FieldAction::FinishUp;
    case platform::KeyScan(platform::keys::Down):
      return FieldAction::FinishDown;
    case platform::KeyScan(platform::keys::F1):
      return file_name_field ? FieldAction::OpenList : FieldAction::None;
    default:
      return FieldAction::None;
  }
}

// Blanks are skipped wherever they stand, so "1 2" reads as 12. Leading zeros count as digits:
// "00012" is 12, but "000012" is refused. Five digits reach 99,999 at most, which fits the 32-bit
// sum, so the range test at the end sees the true value and refuses 65,536.
std::optional<std::uint16_t> ReadFieldNumber(std::string_view text) {
  std::uint32_t value = 0;
  int digits = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    // More than five digits cannot be meant as a 16-bit value: refused rather than wrapped.
    if (++digits > MaxNumberDigits) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (digits == 0 || value > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace editor::ui

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_words.h"

// The field editor's text, apart from the screen: what each key does to the edit buffer and
// the cursor, the finish rule and the reading of numbers.
namespace editor::ui {

constexpr std::size_t FieldMaxChars = 80;
using FieldText = std::array<char, FieldMaxChars>;

constexpr FieldText BlankFieldText() {
  FieldText text{};
  text.fill(' ');
  return text;
}

// What the finish rule makes of a field's characters.
struct FinishedField {
  FieldText text = BlankFieldText();  // the field's characters, blanks where control bytes were
  std::uint8_t length = 0;            // up to and including the last character above blank
  bool empty() const { return length == 0; }
};

// The finish rule: the field's first `field_length` characters; characters at or below blank
// that lie before the last character above blank become blanks (leading and embedded blanks
// stay); the length runs to that last character. No character above blank: empty.
FinishedField FinishField(const FieldText& edit, std::size_t field_length);

// What a key asks of the field editor once the buffer has taken it.
enum class FieldAction : std::uint8_t {
  None,        // nothing to show (an ignored key, or the cursor moved)
  ShowCell,    // the character at `changed` was written or blanked
  ShowAll,     // the whole field was rebuilt (Del, Ins)
  Cancel,      // Esc
  Finish,      // Enter
  FinishUp,    // Up: finish, then end with its scan code
  FinishDown,  // Down: finish, then end with its scan code
  OpenList,    // F1 in a file-name field
};

// The edit buffer and cursor of one open field of 1 to 80 characters.
class FieldBuffer {
 public:
  explicit FieldBuffer(std::size_t field_length);

  // Starts from `text` (cut to the field, padded with blanks), the cursor on the first position.
  void Start(std::string_view text);

  // Applies one key. Characters 20h..7Dh are written at the cursor, which moves right but
  // stays on the last position; Right, Left and Backspace move within the field (Backspace
  // blanks the position it moves to); Del and Ins finish the text, then take out the character
  // at the cursor or put a blank there (what passes the end is lost), the cursor staying. F1
  // asks for the list only in a file-name field. Every other key is ignored.
  FieldAction Apply(platform::KeyWord key, bool file_name_field);

  const FieldText& edit() const { return edit_; }
  std::size_t cursor() const { return cursor_; }
  std::size_t length() const { return length_; }
  // The position the last ShowCell action changed.
  std::size_t changed() const { return changed_; }
  FinishedField Finish() const { return FinishField(edit_, length_); }

 private:
  void Rebuild(const FinishedField& finished, bool insert_blank);

  std::size_t length_;
  FieldText edit_ = BlankFieldText();
  std::size_t cursor_ = 0;
  std::size_t changed_ = 0;
};

// A number entered in a field: blanks are skipped, every other character must be a digit, and
// one to five digits make an unsigned 16-bit decimal number. Anything else (no digit, another
// character, more than five digits, a value above 65,535) is refused.
std::optional<std::uint16_t> ReadFieldNumber(std::string_view text);

}  // namespace editor::ui

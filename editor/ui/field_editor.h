#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// The field editor: a name, a number or a file name typed in place on the status line.
namespace editor::ui {

enum class FieldKind : std::uint8_t { Plain, FileName };

// What F1 offers in a file-name field.
enum class FieldList : std::uint8_t {
  Directory,       // the files matching the pattern
  Symbols,         // the symbol library's names
  Configurations,  // the printer configurations
  StoredName,      // no list: the caller's stored name is put into the field
};

// Where the directory list looks.
enum class ListPrefix : std::uint8_t { Route, HomeDirectory, None };

struct FieldRequest {
  std::uint8_t row = 24;     // the status line, but for the printing dialogs' box items
  std::uint8_t column = 0;   // of the field's first character
  std::uint8_t length = 24;  // 1..80
  FieldKind kind = FieldKind::Plain;
  FieldList list = FieldList::Directory;
  std::string_view pattern = "*.*";  // the directory list's pattern
  ListPrefix prefix = ListPrefix::Route;
  bool open_list_at_once = false;  // F1 before the field is shown (the read prompts)
  std::string_view start_text;     // what the field shows when it opens
  std::string_view stored_name;    // FieldList::StoredName
};

// How the field was left.
enum class FieldExit : std::uint8_t { Enter, Esc, Up, Down };

struct FieldResult {
  FieldExit exit = FieldExit::Esc;
  // False for Esc and for a field left holding only blanks, which count as cancelled; Up and
  // Down end the field as Enter does.
  bool accepted = false;
  std::string text;  // the entered text, also in the current file-name field
};

// Runs the field editor on the status line until Esc, Enter, Up or Down. An accepted text
// goes into the current file-name field (Editor::field), which is blank otherwise. While the
// field is open the mouse's vertical moves are held back and the mouse key is F1. During silent
// macro playback nothing is drawn and the keys come from the macro as usual.
FieldResult EditField(Editor& editor, const FieldRequest& request);

// A number from a plain field of `length` characters at `column`: nullopt when the entry is
// cancelled or is not one to five digits (blanks aside) making a value up to 65,535.
std::optional<std::uint16_t> ReadNumber(Editor& editor, std::uint8_t column, std::uint8_t length);

}  // namespace editor::ui

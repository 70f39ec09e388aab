#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/key_words.h"

struct VTerm;

namespace platform {

// What a terminal's output asked for besides its cells.
struct TerminalEvents {
  bool cursor_visible = true;
  int bells = 0;
};

// An 80 x 25 terminal whose cells become the text screen: a host program's output (UTF-8 text
// and terminal control sequences) goes in, code-page-437 characters with CGA attributes come
// out; key words go in, the bytes the terminal sends for them come out. libvterm interprets the
// sequences.
class TerminalScreen {
 public:
  static constexpr int Columns = 80;
  static constexpr int Rows = 25;

  TerminalScreen();
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Starts from what a text screen shows (80 x 25 character and attribute pairs, as in video
  // memory) with the cursor at (`cursor_row`, `cursor_column`), so the program's output follows
  // it, from the start of the next line when the cursor is inside one.
  void Show(std::span<const std::uint8_t> text_cells, int cursor_row, int cursor_column);

  // Takes the program's output; returns what the terminal answers (replies to the program's
  // queries), to be sent back to the program.
  std::string Write(std::string_view output);

  // The bytes the terminal sends for a key word (Enter is CR, Up is ESC [ A, a character its
  // UTF-8); empty for keys a terminal has no code for.
  std::string KeyBytes(KeyWord key);
  // The bytes the terminal sends for a typed character: its UTF-8.
  std::string CharacterBytes(char32_t character);

  // The screen as 80 x 25 character and attribute pairs: characters the code page lacks show as
  // "?", colours the nearest of the CGA's 16, bold as the bright colours.
  void CopyCells(std::span<std::uint8_t> text_cells) const;

  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const { return events_.cursor_visible; }
  // The bells the output rang since the last call.
  int TakeBells() { return std::exchange(events_.bells, 0); }

 private:
  std::string TakeOutput();

  struct VTermDeleter {
    void operator()(VTerm* terminal) const;
  };
  std::unique_ptr<VTerm, VTermDeleter> terminal_;
  TerminalEvents events_;
};

}  // namespace platform

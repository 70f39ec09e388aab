#pragma once

#include <cstdint>
#include <string_view>

namespace editor {
struct Editor;
}

// Text row 24 of the graphics screen: the editor's status line.
namespace editor::ui {

constexpr std::uint8_t StatusRow = 24;
// Columns 0..76 carry texts; 77 is the mixing indicator and 78..79 the position map.
constexpr std::uint8_t StatusTextColumns = 77;

// Writes `text` (up to a "$", if it holds one) at the text cursor through DOS's print string,
// so a Ctrl-C waiting in the type-ahead buffer restarts the editor here. Nothing is written
// during silent macro playback. A bell (07h) in the text beeps.
void Print(Editor& editor, std::string_view text);

// Puts the BIOS text cursor of page 0 at `row`, `column`.
void SetCursor(Editor& editor, std::uint8_t row, std::uint8_t column);

// Blanks columns 0..76 of the status line and leaves the text cursor at row 24, column 0; the
// indicator and the position map keep their columns.
void ClearStatusLine(Editor& editor);

// A yes/no question: clears the status line, prints `question` (which ends in "(S/N)?" and a
// bell) and reads keys in normal mode until S, s, N or n, ignoring every other key without
// redisplay. True for S or s.
bool AskYesNo(Editor& editor, std::string_view question);

// An acknowledgement: prints `message` (which ends in "Tecle [ENTER]" or the like, often with
// a bell) at the text cursor and reads one key in flush mode; any key continues.
void Acknowledge(Editor& editor, std::string_view message);

// Clears pixel rows 192..199 straight in video memory: the whole status line, the mixing
// indicator and the position map with it. Done even during silent macro playback.
void ClearStatusPixels(Editor& editor);

}  // namespace editor::ui

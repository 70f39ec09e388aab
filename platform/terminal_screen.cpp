/*
 * Runs a libvterm terminal between the DOS text screen and a host program. Show seeds it with the
 * text already on screen, Write feeds it the program's output, KeyBytes and CharacterBytes turn
 * typing into bytes, and CopyCells reads the picture back as character and attribute pairs. Bytes
 * that libvterm wants to send collect in its output buffer, which TakeOutput empties after each
 * input, so that answers and key codes reach the caller that caused them. Cursor visibility and
 * bells come in through callbacks that write to events_.
 */
#include "platform/terminal_screen.h"

#include <vterm.h>

#include <array>
#include <cassert>
#include <limits>

#include "platform/cp437_text.h"
#include "platform/screen_picture.h"

namespace platform {
namespace {

// The attribute of the text the BIOS clears the screen to: light grey on black.
constexpr int DefaultForeground = 7;
constexpr int DefaultBackground = 0;
// The CGA number of ANSI colours 0..7 (black, red, green, yellow, blue, magenta, cyan, white);
// the bright ones are 8 higher in both.
constexpr std::array<std::uint8_t, 8> CgaOfAnsi{0, 4, 2, 6, 1, 5, 3, 7};

// Picks the smallest squared distance over red, green and blue. The strict comparison lets the
// lower colour number win a tie, and the differences are signed, so a channel darker than the
// wanted one does not wrap round.
int NearestCgaColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  int best = 0;
  long best_distance = std::numeric_limits<long>::max();
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = CgaColours[static_cast<std::size_t>(i)];
    const long dr = static_cast<long>((rgb >> 16) & 0xFF) - red;
    const long dg = static_cast<long>((rgb >> 8) & 0xFF) - green;
    const long db = static_cast<long>(rgb & 0xFF) - blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// The CGA colour of a cell's colour; `fallback` for the terminal's default colour.
int CgaColour(const VTermScreen* screen, VTermColor colour, int fallback) {
  // Tested first, because a default colour also carries an ordinary colour value that the steps
  // below would take for one the program chose.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return fallback;
  if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) {
    const int index = colour.indexed.idx;
    // ANSI orders its colour bits red, green, blue and the CGA blue, green, red. Index 9, bright
    // red, gives CgaOfAnsi[1] = 4, plus 8 = 12, the CGA's light red.
    return CgaOfAnsi[static_cast<std::size_t>(index % 8)] + (index >= 8 ? 8 : 0);
  }
  // What is left is a palette index from 16 up or a direct RGB colour. The conversion works in
  // place, on this function's own copy of the colour.
  vterm_screen_convert_color_to_rgb(screen, &colour);
  return NearestCgaColour(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

std::uint8_t Attribute(const VTermScreen* screen, const VTermScreenCell& cell) {
  int foreground = CgaColour(screen, cell.fg, DefaultForeground);
  int background = CgaColour(screen, cell.bg, DefaultBackground);
  // Bold comes before reverse, so it brightens the text's colour even where that colour ends up as
  // the background and loses its brightness. Bold reversed default text goes from 7 on 0 to 15 on
  // 0, then to 0 on 15, and is stored as 70h.
  if (cell.attrs.bold && foreground < 8) foreground += 8;
  if (cell.attrs.reverse) std::swap(foreground, background);
  // The background has only the eight dark colours: bit 7 is the blink bit.
  return static_cast<std::uint8_t>(((background & 7) << 4) | foreground);
}

// Only the cell's first code point counts; combining marks after it are dropped.
std::uint8_t Character(const VTermScreenCell& cell) {
  const std::uint32_t code_point = cell.chars[0];
  // The right half of a wide character, and cells never written, hold no character.
  if (code_point == 0 || code_point == std::numeric_limits<std::uint32_t>::max()) return ' ';
  return Cp437ShownFor(code_point);
}

// Returning 1 tells libvterm that the property is accepted, including those that are not recorded
// here.
int OnTermProp(VTermProp property, VTermValue* value, void* user) {
  if (property == VTERM_PROP_CURSORVISIBLE) {
    static_cast<TerminalEvents*>(user)->cursor_visible = value->boolean != 0;
  }
  return 1;
}

int OnBell(void* user) {
  ++static_cast<TerminalEvents*>(user)->bells;
  return 1;
}

// The order is that of libvterm's struct, so the two functions must stay in the fourth and fifth
// places. With no scrollback callbacks, lines that scroll off the top are gone. libvterm keeps a
// pointer to this table, which therefore has to outlast the terminals.
constexpr VTermScreenCallbacks ScreenCallbacks{
    nullptr, nullptr, nullptr, OnTermProp, OnBell, nullptr, nullptr, nullptr,
};

VTermScreen* ScreenOf(VTerm* terminal) { return vterm_obtain_screen(terminal); }

struct TerminalKey {
  std::uint8_t scan;
  VTermKey key;
};

// Extended keys (character 0) by scan code.
constexpr std::array<TerminalKey, 10> CursorKeys{{
    {0x48, VTERM_KEY_UP},
    {0x50, VTERM_KEY_DOWN},
    {0x4B, VTERM_KEY_LEFT},
    {0x4D, VTERM_KEY_RIGHT},
    {0x47, VTERM_KEY_HOME},
    {0x4F, VTERM_KEY_END},
    {0x49, VTERM_KEY_PAGEUP},
    {0x51, VTERM_KEY_PAGEDOWN},
    {0x52, VTERM_KEY_INS},
    {0x53, VTERM_KEY_DEL},
}};

}  // namespace

void TerminalScreen::VTermDeleter::operator()(VTerm* terminal) const { vterm_free(terminal); }

// libvterm keeps the address of events_, so the object must stay where it was built. The reset
// comes last, when the callbacks are already in place to hear the properties it sets.
TerminalScreen::TerminalScreen() : terminal_(vterm_new(Rows, Columns)) {
  vterm_set_utf8(terminal_.get(), 1);
  VTermScreen* screen = ScreenOf(terminal_.get());
  vterm_screen_set_callbacks(screen, &ScreenCallbacks, &events_);
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
}

TerminalScreen::~TerminalScreen() = default;

// Replays the screen as terminal input: each row that has text is addressed by number and written
// without its trailing spaces. The attribute bytes are not read, so the old text appears in the
// default colours. A cursor at row 4, column 10 becomes ESC [5;11H, and the line break then takes
// it to row 5, column 0; on the last row the break scrolls the text up by one.
void TerminalScreen::Show(std::span<const std::uint8_t> text_cells, int cursor_row,
                          int cursor_column) {
  assert(text_cells.size() >= static_cast<std::size_t>(Rows * Columns * 2));
  std::string output;
  for (int row = 0; row < Rows; ++row) {
    std::string text;
    for (int column = 0; column < Columns; ++column) {
      const std::uint8_t character =
          text_cells[static_cast<std::size_t>(row * Columns + column) * 2];
      text += static_cast<char>(character < 0x20 ? ' ' : character);
    }
    // On a row of spaces the search gives npos, and npos + 1 is 0, so the whole string is erased
    // and the row is skipped.
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) continue;
    output += "\x1b[" + std::to_string(row + 1) + "H" + Cp437ToUtf8(text);
  }
  output +=
      "\x1b[" + std::to_string(cursor_row + 1) + ";" + std::to_string(cursor_column + 1) + "H";
  // A shell's prompt starts a line, as COMMAND.COM's did after the text before it.
  if (cursor_column != 0) output += "\r\n";
  vterm_input_write(terminal_.get(), output.data(), output.size());
  // The bytes are thrown away here so that the next Write does not return them as an answer to the
  // program.
  TakeOutput();
}

std::string TerminalScreen::Write(std::string_view output) {
  vterm_input_write(terminal_.get(), output.data(), output.size());
  return TakeOutput();
}

// The order of the tests matters: named keys are matched on the whole word first, then anything
// with a character, and only words with character 0 are looked up by scan code. libvterm chooses
// the bytes by the modes the program has set, so Up changes its sequence in application cursor
// mode.
std::string TerminalScreen::KeyBytes(KeyWord key) {
  VTerm* terminal = terminal_.get();
  const std::uint8_t character = KeyChar(key);
  const std::uint8_t scan = KeyScan(key);
  if (key == keys::Enter) {
    vterm_keyboard_key(terminal, VTERM_KEY_ENTER, VTERM_MOD_NONE);
  } else if (key == keys::Backspace) {
    vterm_keyboard_key(terminal, VTERM_KEY_BACKSPACE, VTERM_MOD_NONE);
  } else if (key == keys::Tab) {
    vterm_keyboard_key(terminal, VTERM_KEY_TAB, VTERM_MOD_NONE);
  } else if (key == keys::ShiftTab) {
    vterm_keyboard_key(terminal, VTERM_KEY_TAB, VTERM_MOD_SHIFT);
  } else if (key == keys::Esc) {
    vterm_keyboard_key(terminal, VTERM_KEY_ESCAPE, VTERM_MOD_NONE);
  } else if (character != 0) {
    // Control characters (Ctrl+C is 03h) go as they are, the others as UTF-8.
    vterm_keyboard_unichar(terminal, Cp437ToUnicode(character), VTERM_MOD_NONE);
  } else if (scan >= KeyScan(keys::F1) && scan <= KeyScan(keys::F10)) {
    vterm_keyboard_key(terminal,
                       static_cast<VTermKey>(VTERM_KEY_FUNCTION(scan - KeyScan(keys::F1) + 1)),
                       VTERM_MOD_NONE);
  } else {
    // A scan code that is not in the table sends nothing, and the result is an empty string.
    for (const TerminalKey& cursor_key : CursorKeys) {
      if (cursor_key.scan == scan) vterm_keyboard_key(terminal, cursor_key.key, VTERM_MOD_NONE);
    }
  }
  return TakeOutput();
}

std::string TerminalScreen::CharacterBytes(char32_t character) {
  vterm_keyboard_unichar(terminal_.get(), character, VTERM_MOD_NONE);
  return TakeOutput();
}

void TerminalScreen::CopyCells(std::span<std::uint8_t> text_cells) const {
  assert(text_cells.size() >= static_cast<std::size_t>(Rows * Columns * 2));
  const VTermScreen* screen = ScreenOf(terminal_.get());
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
      // Two bytes a cell: row 2, column 5 is (2 * 80 + 5) * 2 = 330, with the attribute at 331.
      const std::size_t at = static_cast<std::size_t>(row * Columns + column) * 2;
      text_cells[at] = Character(cell);
      text_cells[at + 1] = Attribute(screen, cell);
    }
  }
}

int TerminalScreen::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
  return position.row;
}

int TerminalScreen::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
  // After the last column the cursor waits there for the next character.
  return std::min(position.col, Columns - 1);
}

// Reads until libvterm has nothing left, since an answer may be longer than one chunk and a
// remainder would turn up in front of the next key's bytes.
std::string TerminalScreen::TakeOutput() {
  std::string bytes;
  std::array<char, 256> chunk{};
  for (;;) {
    const std::size_t got = vterm_output_read(terminal_.get(), chunk.data(), chunk.size());
    if (got == 0) return bytes;
    bytes.append(chunk.data(), got);
  }
}

}  // namespace platform

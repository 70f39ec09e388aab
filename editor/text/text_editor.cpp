/*
 * Runs the text editor: a key loop that types characters onto the screen, edits the current line
 * and changes font, alphabet, magnification and paragraph limits. Glyphs are drawn on the screen,
 * while line shifts work on the panel, so a shift stands between StoreScreen and LoadScreen. The
 * cursor is drawn while the loop waits for a key; handlers that touch pixels take it off first and
 * show it again. Positions are screen pixels in the window, and PanelX turns them into panel
 * pixels for comparison with the paragraph limits.
 */
#include "editor/text/text_editor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/glyph_drawing.h"
#include "editor/text/line_shift.h"
#include "editor/text/load_font.h"
#include "editor/text/paragraph_window.h"
#include "editor/text/text_cursor.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "formats/panel_layout.h"

namespace editor::text {
namespace {

namespace keys = platform::keys;

// The columns below index into this text and must move with it. It is 48 characters long, so the
// INS field starts right behind it.
constexpr std::string_view StatusTemplate = "EDITORAR:                  Alf.[1]  MX=1  MY=1  ";
constexpr std::size_t FontNameColumn = 10;
constexpr std::size_t AlphabetColumn = 32;
constexpr std::size_t MxColumn = 39;
constexpr std::size_t MyColumn = 45;
constexpr std::uint8_t InsColumn = 48;
constexpr std::string_view OutOfLimits = "EDITORAR: Tentativa de escrita fora dos limites.\a";
constexpr std::string_view Bell = "\a";
constexpr int CoarseStepX = 20;
constexpr int CoarseStepY = 10;

// Panel x does not change when the window moves, unlike screen x: x 100 in window column 4 is
// panel x 420.
int PanelX(const Editor& editor, int x) { return editor.surface.window.column * ColumnPixels + x; }
int LeftLimit(const Editor& editor) {
  const surface::ParagraphRange& range = editor.surface.paragraph;
  return range.first_window_column * ColumnPixels + range.first_pixel_column;
}
int RightLimit(const Editor& editor) {
  const surface::ParagraphRange& range = editor.surface.paragraph;
  return range.last_window_column * ColumnPixels + range.last_pixel_column;
}

// The magnifications are kept as digit characters, ready for the status line.
int Mx(const Editor& editor) { return editor.text.mx - '0'; }

// With this step Up and Down move by one text line; a step of 1 x 1 instead is what FineStep tests
// for.
void SetCellStep(Editor& editor) {
  CursorOf(editor).step_x = static_cast<std::int16_t>(editor.text.cell_width);
  CursorOf(editor).step_y = static_cast<std::int16_t>(editor.text.line_pitch);
}

void PrintStatus(Editor& editor) {
  const TextState& text = editor.text;
  std::string status(StatusTemplate);
  std::copy(text.font_name.begin(), text.font_name.end(),
            status.begin() + static_cast<std::ptrdiff_t>(FontNameColumn));
  status[AlphabetColumn] = text.alphabet;
  status[MxColumn] = text.mx;
  status[MyColumn] = text.my;
  ui::SetCursor(editor, ui::StatusRow, 0);
  ui::Print(editor, status);
  ui::SetCursor(editor, ui::StatusRow, InsColumn);
  // The three blanks wipe an earlier INS, which the 48 characters of the template do not reach.
  ui::Print(editor, text.insert ? "INS" : "   ");
}

// Entry step 1: the window onto the text grid of 4 columns by 4 rows.
void AlignWindow(Editor& editor) {
  const surface::WindowPosition window = editor.surface.window;
  // Rounds down except for a remainder of 3: column 6 goes to 4 and column 7 to 8, unless the
  // largest column is lower. Rows always round down.
  int column = window.column - window.column % WindowStep;
  if (window.column % WindowStep >= 3) column += WindowStep;
  column = std::min<int>(column, editor.surface.format.largest_column);
  MoveWindow(editor, column, window.row - window.row % WindowStep);
}

// Entry steps 2 and 3, also after F2: the text bar, the alphabet, the cell step and the cursor
// kept where a whole character fits, then the status text.
void PrepareAlphabet(Editor& editor) {
  TextState& text = editor.text;
  surface::CursorState& cursor = CursorOf(editor);
  // The cursor must be off on entry, because its shape and height change here and a bar already
  // drawn could no longer be erased by drawing it again.
  cursor.shape = surface::cursor_shape::TextBar;
  // A newly loaded font may have fewer alphabets than the one selected.
  text.alphabet = std::min(text.alphabet, text.alphabet_count);
  SelectCurrentAlphabet(editor);
  SetCellStep(editor);
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  // The baseline needs a full line below the top of the clip window, and x a full cell before its
  // right edge.
  const int y = std::max<int>(cursor.target.y, clip.y_min + text.line_pitch);
  const int x = std::min<int>(cursor.target.x, clip.x_max - text.cell_width);
  ShowCursorAt(editor, x, y);
  PrintStatus(editor);
}

// Changes the alphabet or a magnification with the cursor off (its height follows the line).
template <typename Change>
void ChangeText(Editor& editor, Change&& change) {
  HideCursor(editor);
  const bool fine = FineStep(editor);
  change(editor.text);
  SelectCurrentAlphabet(editor);
  // A fine step survives the change; otherwise the step follows the new cell size.
  if (!fine) SetCellStep(editor);
  const surface::ScreenPoint at = CursorOf(editor).target;
  ShowCursorAt(editor, at.x, at.y);
  PrintStatus(editor);
}

// Counts up and wraps from the last digit to 1: with last 3, the sequence is 1, 2, 3, 1.
char NextDigit(char digit, char last) { return digit >= last ? '1' : static_cast<char>(digit + 1); }

// The panel rows of the current line.
LineStretch CurrentLine(const Editor& editor, int from_x) {
  // With window row 4, target y 60 and a pitch of 16, the baseline is 4 * 24 + 60 = 156 and the
  // top row 141.
  const int baseline = editor.surface.window.row * RowPixels + editor.surface.cursor.target.y;
  return {baseline - editor.text.line_pitch + 1, baseline, from_x, RightLimit(editor)};
}

void NewLine(Editor& editor) {
  HideCursor(editor);
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  int row = editor.surface.window.row;
  int y = CursorOf(editor).target.y + editor.text.line_pitch;
  if (y > clip.y_max) {
    if (row < editor.surface.format.largest_row) {
      row = std::min(row + WindowStep, static_cast<int>(editor.surface.format.largest_row));
      y -= WindowStep * RowPixels;
    } else {
      // On the last window row the cursor stays on its line and just returns to the paragraph's
      // start.
      y -= editor.text.line_pitch;
    }
  }
  // Called even when the row is unchanged, since typing may have moved the window away from the
  // paragraph's first column.
  MoveWindow(editor, editor.surface.paragraph.first_window_column, row);
  ShowCursorAt(editor, editor.surface.paragraph.first_pixel_column, y);
}

// Moves left, then repaints the columns passed over from the panel instead of clearing them. A
// character drawn since the last StoreScreen vanishes and what lay under it returns; ink already
// stored stays.
void Backspace(Editor& editor) {
  // Kept as panel x because MoveLeft may move the window, after which the old screen x would mean
  // another place.
  const int old_x = PanelX(editor, CursorOf(editor).target.x);
  MoveLeft(editor);
  HideCursor(editor);
  const surface::ScreenPoint at = CursorOf(editor).target;
  const formats::PanelBlocks panel = surface::PanelOf(editor);
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  const int window_x = PanelX(editor, 0);
  const int window_y = editor.surface.window.row * RowPixels;
  for (int y = std::max(at.y - editor.text.line_pitch + 1, 0); y <= at.y; ++y) {
    for (int panel_x = PanelX(editor, at.x); panel_x < old_x; ++panel_x) {
      const int x = panel_x - window_x;
      // After a window move part of the stretch may lie off the screen.
      if (x < 0 || x >= surface::ScreenWidthPx) continue;
      // The leftmost pixel is the high bit: panel x 13 is byte 1, mask 04h.
      const bool ink = (panel.Row(window_y + y)[static_cast<std::size_t>(panel_x / 8)] &
                        (0x80 >> (panel_x % 8))) != 0;
      std::uint8_t& byte = video[surface::PixelAddress(x, y)];
      byte = ink ? (byte | surface::PixelMask(x)) : (byte & ~surface::PixelMask(x));
    }
  }
  ShowCursorAt(editor, at.x, at.y);
}

void DeleteCharacter(Editor& editor) {
  const surface::ScreenPoint at = CursorOf(editor).target;
  // The distance to the next character is what gets removed. RightTarget hides and redraws the
  // cursor itself, so it must run before HideCursor.
  const int width = RightTarget(editor) - at.x;
  HideCursor(editor);
  // The shift works on panel memory, so the screen is stored first, with the cursor off, and
  // loaded again to show the result.
  surface::StoreScreen(editor);
  if (width > 0) ShiftLineLeft(editor, CurrentLine(editor, PanelX(editor, at.x)), width);
  surface::LoadScreen(editor);
  ShowCursorAt(editor, at.x, at.y);
}

bool IsAccent(std::uint8_t character) {
  return character == '^' || character == '~' || character == '`' || character == '\'';
}

// Draws one character at the cursor and advances by its inked width. An accent is typed before its
// letter and waits here for the next key. The cursor's target stays put until the end, because the
// glyphs are placed by it.
void TypeCharacter(Editor& editor, std::uint8_t character) {
  HideCursor(editor);
  TextState& text = editor.text;
  surface::ScreenPoint at = CursorOf(editor).target;
  const int panel_x = PanelX(editor, at.x);
  if (panel_x < LeftLimit(editor) || panel_x > RightLimit(editor)) {
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, OutOfLimits);
    ShowCursorAt(editor, at.x, at.y);
    // Leaves the cursor off, as PrepareAlphabet needs; that call also repaints the status text the
    // message replaced.
    HideCursor(editor);
    return PrepareAlphabet(editor);
  }
  // A whole cell must fit before the right limit: with the limit at 639 and a cell of 16, panel x
  // 624 and beyond just beeps.
  if (panel_x > RightLimit(editor) - text.cell_width) {
    ui::Print(editor, Bell);
    return ShowCursorAt(editor, at.x, at.y);
  }

  std::uint8_t accent = 0;
  if (IsAccent(character)) {
    accent = character;
    character = platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Normal));
    // A key without a printable character after an accent counts as a blank.
    if (character < 0x20 || character > 0x7E) character = ' ';
  }
  GlyphExtent extent = MeasureGlyph(editor, character);
  if (accent != 0) {
    const GlyphExtent accent_extent = MeasureGlyph(editor, accent);
    // Letter and accent share one extent, so both are drawn from the same first column and keep
    // their relative position. A letter in columns 3 to 6 and an accent in 2 to 5 give first 2,
    // end 7, width 5.
    extent.first = std::min(extent.first, accent_extent.first);
    extent.end = std::max(extent.end, accent_extent.end);
    extent.width = extent.end - extent.first;
  }
  // With width 5, MX 2 and a gap of 1 the advance is 5 * 2 + 1 + 1 = 12 pixels.
  const int advance = extent.width * Mx(editor) + text.proportional_gap + 1;
  if (text.insert) {
    surface::StoreScreen(editor);
    ShiftLineRight(editor, CurrentLine(editor, panel_x), advance);
    surface::LoadScreen(editor);
  }
  // Glyphs are ORed onto the screen, so old ink in the cell has to go first.
  surface::ClearScreenRectangle(editor, at.x, at.y, at.x + advance - 1, at.y - text.line_pitch + 1);

  const bool vowel =
      std::string_view("AEIOUaeiou").find(static_cast<char>(character)) != std::string_view::npos;
  if (accent != 0 && vowel) {
    // A capital vowel needs its accent higher, by the line gap times MY. The comparison works
    // because capitals come before 'a' in the character code.
    const bool capital = character < 'a';
    DrawGlyphOnScreen(editor, accent, extent, capital ? text.line_gap * (text.my - '0') : 0);
  } else if (accent == '\'' && (character == 'C' || character == 'c')) {
    DrawGlyphOnScreen(editor, ',', extent);
  }
  DrawGlyphOnScreen(editor, character, extent);

  int x = at.x + advance;
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  // Moves the window as soon as the next whole cell would not fit. From column 0 to 4, x drops by
  // 320; at the largest column the difference is 0 and x stays.
  if (x > clip.x_max - text.cell_width) {
    const int column = editor.surface.window.column;
    const int new_column =
        std::min(column + WindowStep, static_cast<int>(editor.surface.format.largest_column));
    x -= (new_column - column) * ColumnPixels;
    MoveWindow(editor, new_column, editor.surface.window.row);
  }
  ShowCursorAt(editor, std::min<int>(x, clip.x_max), at.y);
}

}  // namespace

void TextEditorTool(Editor& editor) {
  // The cursor is drawn on entry and has to be off before AlignWindow stores the screen.
  HideCursor(editor);
  AlignWindow(editor);
  PrepareAlphabet(editor);
  for (;;) {
    editor.key_reader.mouse_key = keys::F2;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
    const std::uint8_t character = platform::KeyChar(key);
    // Read before the key is handled, so the branches that open a window or a menu can put the
    // cursor back there.
    const surface::ScreenPoint at = CursorOf(editor).target;
    if (character >= 0x20 && character <= 0x7E) {
      // Typing ends the fine step, so the arrows go by characters and lines again.
      if (FineStep(editor)) SetCellStep(editor);
      TypeCharacter(editor, character);
    } else if (character == 0x1B) {
      // The bar is erased while the shape is still the text bar; the cross is drawn after the
      // change.
      HideCursor(editor);
      CursorOf(editor).shape = surface::cursor_shape::Cross;
      // Leaving marks the drawing as modified whether or not something was typed.
      editor.files.drawing_modified = true;
      CursorOf(editor).step_x = CoarseStepX;
      CursorOf(editor).step_y = CoarseStepY;
      ShowCursorAt(editor, at.x, at.y);
      return;
    } else if (character == 0x0D) {
      NewLine(editor);
    } else if (character == 0x08) {
      Backspace(editor);
    } else if (key == keys::Del) {
      DeleteCharacter(editor);
    } else if (key == keys::Ins) {
      editor.text.insert = !editor.text.insert;
      PrintStatus(editor);
    } else if (key == keys::F1) {
      // The help window shows over a point for a cursor: the text bar with bit 0 set.
      HideCursor(editor);
      CursorOf(editor).shape = surface::cursor_shape::TextBar | 1;
      surface::DrawCursor(editor);
      ui::ShowHelp(editor, ui::help_page::TextEditing);
      surface::DrawCursor(editor);
      CursorOf(editor).shape = surface::cursor_shape::TextBar;
      ShowCursorAt(editor, at.x, at.y);
    } else if (key == keys::F2) {
      LoadFont(editor);
      // The result of LoadFont needs no test: an abandoned load leaves the old font, and the
      // status line must be repainted either way.
      HideCursor(editor);
      PrepareAlphabet(editor);
    } else if (key == keys::F3) {
      ChangeText(editor, [](TextState& text) {
        text.alphabet = NextDigit(text.alphabet, text.alphabet_count);
      });
    } else if (key == keys::F4) {
      // ParagraphWindow stores the screen, so the bar must not be on it.
      HideCursor(editor);
      ParagraphWindow(editor);
      ShowCursorAt(editor, at.x, at.y);
      PrintStatus(editor);
    } else if (key == keys::F5) {
      ChangeText(editor, [](TextState& text) { text.mx = NextDigit(text.mx, '3'); });
    } else if (key == keys::F6) {
      ChangeText(editor, [](TextState& text) { text.my = NextDigit(text.my, '3'); });
    } else if (key == keys::F10) {
      if (FineStep(editor)) {
        SetCellStep(editor);
      } else {
        CursorOf(editor).step_x = 1;
        CursorOf(editor).step_y = 1;
      }
    } else if (key == keys::AltF9) {
      HideCursor(editor);
      navigation::CommonKeys(editor, key);
      ShowCursorAt(editor, at.x, at.y);
    } else if (key == keys::Right) {
      MoveRight(editor);
    } else if (key == keys::Left) {
      MoveLeft(editor);
    } else {
      // The codes compared below are distinct, so one move at most is made, and other keys do
      // nothing. Diagonal keys combine both steps, and MoveCursorTo handles the edges.
      const int sx = CursorOf(editor).step_x;
      const int sy = CursorOf(editor).step_y;
      if (key == keys::Up) MoveCursorTo(editor, at.x, at.y - sy);
      if (key == keys::Down) MoveCursorTo(editor, at.x, at.y + sy);
      if (key == keys::Home) MoveCursorTo(editor, at.x - sx, at.y - sy);
      if (key == keys::End) MoveCursorTo(editor, at.x - sx, at.y + sy);
      if (key == keys::PgUp) MoveCursorTo(editor, at.x + sx, at.y - sy);
      if (key == keys::PgDn) MoveCursorTo(editor, at.x + sx, at.y + sy);
    }
  }
}

}  // namespace editor::text

/*
 * Lets the user mark a symbol's points on the screen and has the curve generator turn them into a
 * library record. DefineSymbolCommand asks for an unused name and stores the drawing in the panel;
 * a Definition then loops over keys, writing points and separators into the working record while
 * its marks go to video memory alone. Help, test and leaving can therefore reload the panel to get
 * a view without marks. Test and storing share RunCurveGenerator, but the test takes its result
 * back. The rubber line and the grid are XOR drawings, removed by repeating them with unchanged
 * coordinates and steps.
 */
#include "editor/symbols/definition_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/symbols/curve_generator_run.h"
#include "editor/symbols/symbol_drawing.h"
#include "editor/symbols/symbol_library.h"
#include "editor/tools/styled_line.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "formats/symbol_record.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::symbols {
namespace {

namespace keys = platform::keys;

constexpr std::string_view LimitMessage = "ATENCAO: Arquivo de simbolos atingiu seu limite.\a";
constexpr std::string_view NamePrompt = "DEFINIR: Nome do simbolo: ";
constexpr std::string_view ExistsMessage = "Simbolo ja existente. Tecle [ENTER].\a";
constexpr std::string_view FullMessage = "Simbolo atingiu o numero maximo de pontos.\a";
constexpr std::string_view KeysLine = "[F2]Tipo [F3]Teste [F4]Grava [F5]Segmenta [F6]Grade";
constexpr std::uint16_t LibraryLimit = 16000;
constexpr std::uint8_t NameFieldColumn = 27;
constexpr std::uint8_t NameFieldChars = 12;
// The key line is 51 characters long; the six characters of the type at 54 and the counter at 63
// clear it and each other.
constexpr std::uint8_t TypeColumn = 54;
constexpr std::uint8_t CounterColumn = 63;
// Separators count towards this limit as well as points. F5 does not test it, so a separator after
// the 200th entry lands at index 200, the record's last place.
constexpr int MaxEntries = 200;
// The largest screen x gives 639 x 50 = 31,950, which fits the entry's 16 bits.
constexpr std::uint16_t UnitsPerPixel = 50;
constexpr std::uint8_t LineStyleFina = 1;
constexpr std::uint8_t GridShown = 2;

enum class NameStep : std::uint8_t { Taken, Again, Leave };

// One definition: the working record in machine memory and the editor's counters over it.
class Definition {
 public:
  explicit Definition(Editor& editor) : editor_(editor), record_(WorkingRecord(editor)) {}

  void Start(std::string_view name);
  // The key loop; returns when the symbol was stored or abandoned.
  void Run();

 private:
  // Also the index of the next free entry, since entries are numbered from 0.
  int Total() const { return before_segment_ + points_in_segment_; }
  std::uint16_t CurrentType() const;
  void ToggleType();
  void ShowType();
  void ShowStatus();
  void ShowCounter();
  void ToggleRubberLine();
  void MarkPoint();
  void MarkOnScreen(formats::SymbolEntry entry);
  void EndSegment();
  void ToggleGrid();
  void Help();
  void Test();
  void Leave();

  Editor& editor_;
  std::span<std::uint8_t> record_;
  // Entries of the closed segments, their separators included.
  int before_segment_ = 0;
  int points_in_segment_ = 0;
  // The header holds the first segment's type and each separator that of the segment after it, so
  // F2 affects the current segment only.
  std::optional<std::size_t> type_separator_;  // the separator holding the type; none: header
  // Valid only while points_in_segment_ is above 0.
  surface::ScreenPoint last_point_;
  std::uint8_t grid_ = 0;
};

void Definition::Start(std::string_view name) {
  // The record sits at a fixed place in machine memory and would otherwise keep entries of the
  // previous definition.
  std::fill(record_.begin(), record_.end(), std::uint8_t{0});
  formats::WriteSymbolMarkerAndName(record_, name);
  formats::SetSymbolSmoothingType(record_, 0);
  formats::SetSymbolEntryCount(record_, 0);
  formats::SetSymbolFormatMarker(record_, formats::CurrentFormatMarker);
}

std::uint16_t Definition::CurrentType() const {
  if (!type_separator_) return formats::SymbolSmoothingType(record_);
  return formats::ReadSymbolEntry(record_, *type_separator_).y;
}

void Definition::ToggleType() {
  const std::uint16_t type = CurrentType() ^ 1u;
  if (!type_separator_) {
    formats::SetSymbolSmoothingType(record_, type);
  } else {
    formats::WriteSymbolEntry(record_, *type_separator_, formats::SymbolEntry::Separator(type));
  }
}

void Definition::ShowType() {
  ui::SetCursor(editor_, ui::StatusRow, TypeColumn);
  // Both words take six characters, so either one fully covers the other.
  ui::Print(editor_, CurrentType() == 0 ? "POLIG." : "SUAV. ");
}

void Definition::ShowStatus() {
  ui::ClearStatusLine(editor_);
  ui::Print(editor_, KeysLine);
  ShowType();
}

// Shows the entries still free: three points and a separator give NP=196. The lower bound matters
// when a separator brings the total to 201.
void Definition::ShowCounter() {
  char text[16];  // room for any int, though the count never passes three digits
  std::snprintf(text, sizeof text, "NP=%03d", std::max(0, MaxEntries - Total()));
  ui::SetCursor(editor_, ui::StatusRow, CounterColumn);
  ui::Print(editor_, text);
}

// Drawn twice it is gone: a Fina line by XOR from the last point to the cursor.
void Definition::ToggleRubberLine() {
  const surface::ScreenPoint target = editor_.surface.cursor.target;
  // Without a point in the segment there is no start for the line, and a zero-length line is
  // skipped in both the drawing and the erasing call.
  if (points_in_segment_ == 0 || target == last_point_) return;
  editor_.surface.block.anchor = last_point_;
  editor_.surface.drawing.plot_mode = surface::PlotMode::Xor;
  tools::DrawStyledLine(editor_);
}

// Writes the entry at index Total() before counting it, then makes the line to it permanent.
// Afterwards the cursor stands on last_point_, so no rubber line shows until it moves.
void Definition::MarkPoint() {
  if (Total() + 1 > MaxEntries) {
    ui::ClearStatusLine(editor_);
    ui::Print(editor_, FullMessage);
    return;
  }
  const surface::ScreenPoint target = editor_.surface.cursor.target;
  const formats::SymbolEntry entry{static_cast<std::uint16_t>(target.x * UnitsPerPixel),
                                   static_cast<std::uint16_t>(target.y * UnitsPerPixel)};
  formats::WriteSymbolEntry(record_, static_cast<std::size_t>(Total()), entry);
  if (points_in_segment_ > 0) {
    // ORed over the rubber line, which it replaces.
    editor_.surface.block.anchor = last_point_;
    editor_.surface.drawing.plot_mode = surface::PlotMode::Or;
    tools::DrawStyledLine(editor_);
    editor_.surface.drawing.plot_mode = surface::PlotMode::Xor;
  }
  ++points_in_segment_;
  last_point_ = target;
  MarkOnScreen(entry);
}

// Expects the point to be counted already: Total() - 1 is the entry just written and the one
// before it is compared for a repeat.
void Definition::MarkOnScreen(formats::SymbolEntry entry) {
  const surface::ScreenPoint p = editor_.surface.cursor.target;
  surface::DrawingState& drawing = editor_.surface.drawing;
  // The cursor comes off before the mark is ORed in and goes back once the mode is XOR again;
  // drawn in OR mode it could not be removed.
  surface::DrawCursor(editor_);
  drawing.plot_mode = surface::PlotMode::Or;
  if (editor_.surface.cursor.shape == surface::cursor_shape::Cross) {
    const int index = Total() - 1;
    const bool repeated = index > 0 && formats::ReadSymbolEntry(
                                           record_, static_cast<std::size_t>(index - 1)) == entry;
    const surface::ClipWindow& clip = drawing.clip;
    // The outline routine ignores the clip window, so the corners are clamped here; a mark at row
    // 191 would otherwise reach into the status line.
    const auto x_in = [&](int x) { return std::clamp<int>(x, clip.x_min, clip.x_max); };
    const auto y_in = [&](int y) { return std::clamp<int>(y, clip.y_min, clip.y_max); };
    // A repeated point fills the inside of the first mark. At (100, 50) the box spans 97..103 by
    // 49..51, leaving 98..102 on row 50 open, which is the line drawn here.
    if (repeated) {
      surface::DrawRectangleOutline(editor_, x_in(p.x - 2), y_in(p.y), x_in(p.x + 2), y_in(p.y),
                                    {});
    } else {
      surface::DrawRectangleOutline(editor_, x_in(p.x - 3), y_in(p.y - 1), x_in(p.x + 3),
                                    y_in(p.y + 1), {});
    }
  } else {
    // The other cursors leave their own pixel behind as the mark.
    surface::PlotPixel(editor_, p.x, p.y);
  }
  drawing.plot_mode = surface::PlotMode::Xor;
  surface::DrawCursor(editor_);
}

// Closes the segment with a separator that starts the next one with the same type. After three
// points the separator is entry 3, before_segment_ becomes 4 and the next point is entry 4. A
// segment of fewer than two points stays open.
void Definition::EndSegment() {
  if (points_in_segment_ < 2) return;
  // Must come before the point count is reset, because with a count of 0 the call does nothing and
  // the line would stay on the screen.
  ToggleRubberLine();
  const std::uint16_t type = CurrentType();
  const std::size_t separator = static_cast<std::size_t>(Total());
  formats::WriteSymbolEntry(record_, separator, formats::SymbolEntry::Separator(type));
  before_segment_ += points_in_segment_ + 1;
  points_in_segment_ = 0;
  type_separator_ = separator;
}

// Draws or removes the grid with the same XOR loop. Steps outside 5..60 across and 2..30 down
// leave everything as it was.
void Definition::ToggleGrid() {
  surface::CursorState& cursor = editor_.surface.cursor;
  surface::ClipWindow& clip = editor_.surface.drawing.clip;
  const int sx = cursor.step_x;
  const int sy = cursor.step_y;
  surface::DrawCursor(editor_);
  if (sx < 5 || sx > 60 || sy < 2 || sy > 30) {
    surface::DrawCursor(editor_);
    return;
  }
  // Cuts the window to the last grid point: step 20 turns 639 into 620. When the grid is removed
  // the value is already a multiple, so the loop meets the same dots again.
  clip.x_max = static_cast<std::int16_t>(clip.x_max / sx * sx);
  clip.y_max = static_cast<std::int16_t>(clip.y_max / sy * sy);
  // Moves the cursor onto a grid point, such as x 325 to 320 with step 20. The drawn position
  // follows directly, since the cursor is off the screen at this moment.
  cursor.target = {static_cast<std::int16_t>(cursor.target.x / sx * sx),
                   static_cast<std::int16_t>(cursor.target.y / sy * sy)};
  cursor.drawn = cursor.target;
  editor_.surface.drawing.plot_mode = surface::PlotMode::Xor;
  for (int x = 0; x <= clip.x_max; x += sx) {
    for (int y = 0; y <= clip.y_max; y += sy) surface::PlotPixel(editor_, x, y);
  }
  grid_ = grid_ == 0 ? GridShown : 0;
  // With the grid gone the cursor gets the whole drawing area back.
  if (grid_ == 0) {
    clip.x_max = surface::ScreenWidthPx - 1;
    clip.y_max = surface::DrawingRows - 1;
  }
  surface::DrawCursor(editor_);
}

void Definition::Help() {
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
  // Keeps marks, grid, rubber line and status line, none of which the panel holds, so they return
  // after the help.
  std::copy(video.begin(), video.end(), editor_.surface.scratch.begin());
  surface::LoadScreen(editor_);
  surface::DrawCursor(editor_);
  ui::ShowHelp(editor_, ui::help_page::SymbolDefinition);
  std::copy_n(editor_.surface.scratch.begin(), video.size(), video.begin());
}

// What the test's run of the generator changes: the used count it raises and the header it
// rewrites. Put back however the test ends, so a restart while the test copy is shown drops
// the copy as a key does.
class TestCopyDrop {
 public:
  TestCopyDrop(Editor& editor, std::span<std::uint8_t> record)
      : editor_(editor), record_(record), used_(editor.symbols.used_count) {
    std::copy_n(record_.begin(), header_.size(), header_.begin());
  }
  ~TestCopyDrop() {
    editor_.symbols.used_count = used_;
    std::copy(header_.begin(), header_.end(), record_.begin());
  }
  TestCopyDrop(const TestCopyDrop&) = delete;
  TestCopyDrop& operator=(const TestCopyDrop&) = delete;

  // The symbol's name up to its first blank.
  std::string Name() const {
    // Reads the saved header, as the generator may have rewritten the record's own.
    std::string name(header_.begin() + formats::SymbolNameOffset,
                     header_.begin() + formats::SymbolNameOffset + formats::SymbolNameBytes);
    // A name that fills the whole field has no blank; find then gives npos, and the smaller size
    // makes the erase remove nothing.
    name.erase(std::min(name.find(' '), name.size()));
    return name;
  }

 private:
  Editor& editor_;
  std::span<std::uint8_t> record_;
  std::uint16_t used_;
  std::array<std::uint8_t, formats::SymbolHeaderBytes> header_{};
};

// The generator appends the smoothed symbol to the library; it is drawn where it was marked
// over the drawing, then dropped again by putting the used count and the header back.
void Definition::Test() {
  // Built before the run so that it captures the count and header as they were; its destructor
  // puts them back on each way out.
  const TestCopyDrop drop(editor_, record_);
  if (Total() <= 1) return;
  if (RunCurveGenerator(editor_, static_cast<std::uint16_t>(Total())) == GeneratorResult::Stored) {
    surface::DrawCursor(editor_);
    std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor_);
    // Taken only after the generator's run, which may use the scratch area itself. The cursor is
    // already off, so the restored picture lacks it and the last call draws it again.
    std::copy(video.begin(), video.end(), editor_.surface.scratch.begin());
    surface::LoadScreen(editor_);
    DrawSymbols(editor_, drop.Name(), FitMode::Natural);
    ui::ReadKey(editor_, ui::KeyMode::Normal);
    std::copy_n(editor_.surface.scratch.begin(), video.size(), video.begin());
    surface::DrawCursor(editor_);
  }
}

void Definition::Leave() {
  // Goes through the toggle rather than just reloading the screen, because the toggle also
  // restores the clip window.
  if (grid_ != 0) ToggleGrid();
  surface::LoadScreen(editor_);
  surface::DrawCursor(editor_);
}

// Between keys the rubber line stands on the screen from the last point to the cursor. Commands
// that may move the cursor or show another picture take it off first and draw it again afterwards.
void Definition::Run() {
  ShowStatus();
  for (;;) {
    ShowCounter();
    editor_.key_reader.mouse_key = keys::F3;
    const platform::KeyWord key = ui::ReadKey(editor_, ui::KeyMode::Normal);
    const std::uint8_t character = platform::KeyChar(key);
    if (character == 0x0D) {
      MarkPoint();
    } else if (character == 0x1B) {
      Leave();
      return;
    } else if (key == keys::F2) {
      ToggleType();
      ShowType();
    } else if (key == keys::F3) {
      ToggleRubberLine();
      Test();
      ToggleRubberLine();
    } else if (key == keys::F4) {
      // With fewer than two entries nothing is stored and F4 only leaves.
      if (Total() > 1) {
        RunCurveGenerator(editor_, static_cast<std::uint16_t>(Total()));
        editor_.symbols.library_modified = true;
      }
      Leave();
      return;
    } else if (key == keys::F5) {
      EndSegment();
    } else if (key == keys::F6) {
      // Erased before the grid moves the cursor, since erasing needs the old end point.
      ToggleRubberLine();
      ToggleGrid();
      ToggleRubberLine();
      ShowStatus();
    } else if (key == keys::F1) {
      Help();
    } else if (key == keys::F9 || key == keys::AltF9) {
      // No paging and no reduced view while a symbol is being defined.
    } else if ((key == keys::F10 || key == keys::AltF10) && grid_ != 0) {
      // The grid belongs to the step it was drawn for.
    } else if (character == '+' || character == 0) {
      // Function and arrow keys arrive with character 0. F9 and the blocked F10 do too, so their
      // branches must stay ahead of this one.
      ToggleRubberLine();
      navigation::CommonKeys(editor_, key);
      ToggleRubberLine();
    }
  }
}

// Leaves `name` untouched unless the result is Taken. Small letters a to z become capitals, so the
// later search sees one spelling.
NameStep AskName(Editor& editor, std::string& name) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, NamePrompt);
  ui::FieldRequest request;
  request.column = NameFieldColumn;
  request.length = NameFieldChars;
  ui::FieldResult entry = ui::EditField(editor, request);
  if (!entry.accepted) return NameStep::Leave;
  for (char& c : entry.text) {
    // A blank would cut the name short in the test's lookup, and underscores make up the record's
    // end marker.
    if (c == '_' || c == ' ' || c == '*') return NameStep::Again;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  name = entry.text;
  return NameStep::Taken;
}

// Keeps the window in place while the definition runs and puts the line style back after it.
class DefinitionSettings {
 public:
  explicit DefinitionSettings(Editor& editor)
      : editor_(editor), saved_scroll_lock_(editor.surface.cursor.scroll_lock) {
    // Points are stored as screen positions without the window's place, so a scroll between two of
    // them would break their relation; the reloads also rely on the same window.
    editor_.surface.cursor.scroll_lock = true;
  }
  ~DefinitionSettings() {
    editor_.surface.cursor.scroll_lock = saved_scroll_lock_;
    // Takes the general style rather than a saved one, also when the command ends before a
    // definition starts.
    editor_.tools.current_style = editor_.tools.general_style;
  }
  DefinitionSettings(const DefinitionSettings&) = delete;
  DefinitionSettings& operator=(const DefinitionSettings&) = delete;

 private:
  Editor& editor_;
  bool saved_scroll_lock_;
};

}  // namespace

// An existing name leads back to the prompt after its message; a full library, a cancelled prompt
// or a finished definition ends the command.
void DefineSymbolCommand(Editor& editor) {
  const DefinitionSettings settings(editor);
  for (;;) {
    if (editor.symbols.used_count > LibraryLimit) {
      // On the status line like every message: printed where the menu left the text cursor
      // it would land in the drawing.
      ui::ClearStatusLine(editor);
      ui::Print(editor, LimitMessage);
      // Read from the keyboard itself: a running macro does not answer this.
      editor.machine.keyboard().BiosReadKey();
      return;
    }
    editor.tools.current_style = LineStyleFina;
    std::string name;
    NameStep step = NameStep::Again;
    while (step == NameStep::Again) step = AskName(editor, name);
    if (step == NameStep::Leave) return;
    if (FindSymbol(Library(editor), name)) {
      ui::ClearStatusLine(editor);
      ui::Acknowledge(editor, ExistsMessage);
      continue;
    }
    Definition definition(editor);
    definition.Start(name);
    // The cursor is taken off while the screen is stored, or it would become part of the drawing.
    surface::DrawCursor(editor);
    surface::StoreScreen(editor);
    surface::DrawCursor(editor);
    definition.Run();
    return;
  }
}

}  // namespace editor::symbols

/*
 * Sets a text file into the panel, one marked block after another. The file's bytes go into the
 * work area once; then marking a block and setting text into it alternate until the text ends or
 * Esc is pressed. The byte count and read position stay in `editor.text_import` between commands,
 * so a continued import goes on from the bytes already in memory without opening the file.
 * Changing the font between two runs therefore affects just the text still to be set.
 */
#include "editor/text/text_import.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/full_names.h"
#include "editor/navigation/reduced_view_panel_mode.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/load_font.h"
#include "editor/text/text_cursor.h"
#include "editor/text/text_setting.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/panel_erase_tool.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::text {
namespace {

constexpr std::string_view FilePrompt = "LER TXT:  Arquivo texto: ";
constexpr std::string_view TextPattern = "*.TXT";
constexpr std::string_view TextExtension = ".TXT";
constexpr std::string_view OpenError = "Erro na abertura do arquivo.\a";
constexpr std::string_view BlockPrompt = "LER TXT:  Defina bloco de seguranca.\a";
constexpr std::string_view EmptyBlock = "LER TXT:  Bloco inconsistente.\a";
constexpr std::string_view Reading = "LER TXT:  Efetuando leitura do arquivo texto.";
constexpr std::string_view AlphabetPrompt = "LER TXT:  Numero do alfabeto [1..4]: ";
constexpr std::string_view WidthPrompt = "LER TXT:  Multiplicidade da largura [1..3]: ";
constexpr std::string_view HeightPrompt = "LER TXT:  Multiplicidade da altura  [1..3]: ";
// Each column is the length of its prompt plus one: 37 characters and 38, 44 characters and 45.
// The second blank after "altura" keeps the two magnification prompts equally long, so they can
// share a column; a reworded prompt needs its column adjusted.
constexpr std::uint8_t AlphabetColumn = 38;
constexpr std::uint8_t MultiplierColumn = 45;
constexpr int ReducedScale = 4;

// Reading and setting both use this span, so continuing an import relies on the work area still
// holding the text.
std::span<std::uint8_t> TextBuffer(Editor& editor) {
  return editor.machine.memory().Span({editor.memory.work_area, 0}, ImportedBytesMax);
}

// Reads the remembered file's first 24,000 bytes into the work area: the byte count, 0 when the
// file cannot be read or is empty.
std::size_t ReadTextFile(Editor& editor) {
  platform::DosFiles& files = editor.machine.files();
  const platform::DosResult<std::uint16_t> opened =
      files.Open(editor.text_import.file_name, platform::OpenMode::Read);
  // A file that does not open gives the same 0 as an empty one, and `ImportRun` ends on it.
  if (!opened.ok()) return 0;
  std::span<std::uint8_t> buffer = TextBuffer(editor);
  const platform::DosResult<std::uint16_t> read = files.Read(opened.value, buffer);
  // Closed before the result is looked at, so a failed read does not keep the handle open.
  files.Close(opened.value);
  return read.ok() ? read.value : 0;
}

enum class Marked : std::uint8_t { Block, Esc };

// Asks for a safety block on the reduced view until one with an area is marked; it is cleared
// on the view and in the panel, and given in panel pixels.
Marked MarkSafetyBlock(Editor& editor, PanelBlock& block) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, BlockPrompt);
    if (tools::SelectBlock(editor) == tools::BlockResult::Abandoned) return Marked::Esc;
    tools::ErasePanelBlock(editor);
    const surface::ScreenPoint anchor = editor.surface.block.anchor;
    const surface::ScreenPoint cursor = editor.surface.cursor.target;
    // Corners on one column or one row enclose no area: (100,40) and (180,40) are refused, and
    // after the message the user marks again.
    if (anchor.x == cursor.x || anchor.y == cursor.y) {
      ui::ClearStatusLine(editor);
      ui::Acknowledge(editor, EmptyBlock);
      continue;
    }
    const int left_offset = editor.surface.format.reduced_view_left;
    // The second corner may lie on any side of the first, hence min and max. With the view's left
    // edge at 40, corners at x 60 and 100 give panel columns 80 and 240; rows need no offset, so y
    // 10 and 50 give 40 and 200.
    block.left = (std::min(anchor.x, cursor.x) - left_offset) * ReducedScale;
    block.right = (std::max(anchor.x, cursor.x) - left_offset) * ReducedScale;
    block.top = std::min(anchor.y, cursor.y) * ReducedScale;
    block.bottom = std::max(anchor.y, cursor.y) * ReducedScale;
    return Marked::Block;
  }
}

enum class Start : std::uint8_t { FromFile, FromReadPosition };

void ImportRun(Editor& editor, Start start) {
  // "Cotar" leaves its own alphabet's descriptor behind, and a font read since may hold fewer
  // alphabets: the text is set in the current alphabet.
  TextState& text = editor.text;
  // Both values are digit characters, so the smaller one is also the lower number: alphabet '4'
  // with a count of '2' becomes '2'.
  text.alphabet = std::min(text.alphabet, text.alphabet_count);
  SelectCurrentAlphabet(editor);
  const navigation::PanelModeEntry entry = navigation::EnterPanelMode(editor);
  navigation::ClipToReducedView(editor);
  ImportState& import = editor.text_import;
  bool first_block = true;
  for (;;) {
    PanelBlock block;
    if (MarkSafetyBlock(editor, block) == Marked::Esc) break;
    // Needs the alphabet selected above, because the glyph height places the first baseline:
    // height 8 with magnification '2' puts it (8 + 2) * 2 = 20 rows below the block's top.
    Pen pen = FirstPen(editor, block);
    ui::ClearStatusLine(editor);
    ui::Print(editor, Reading);
    // The file is read only after the first block is marked. Esc before that leaves the earlier
    // byte count and read position as they were.
    if (start == Start::FromFile && first_block) {
      import.byte_count = ReadTextFile(editor);
      import.read_position = 0;
      if (import.byte_count == 0) break;
    }
    first_block = false;
    const std::span<const std::uint8_t> bytes = TextBuffer(editor).first(import.byte_count);
    // The read position moves on inside `import`, so after a full block the next turn starts at
    // the byte that did not fit. `pen` is made anew for each block.
    if (SetTextIntoBlock(editor, import, bytes, block, pen) == SetOutcome::TextEnded) break;
  }
  // Every way out of the loop passes here, so the panel mode entered above is left again and the
  // plot mode is XOR, in which a rubber band drawn twice vanishes.
  editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
  navigation::LeavePanelMode(editor, entry);
}

// One key at `column` of the status line until it is a digit from "1" to `last`; it is shown.
char AskDigit(Editor& editor, std::string_view prompt, std::uint8_t column, char last) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, prompt);
  for (;;) {
    ui::SetCursor(editor, ui::StatusRow, column);
    const auto character =
        static_cast<char>(platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Flush)));
    // `last` is a digit character too, which lets the font's alphabet count be passed directly.
    // Other keys, Esc included, are ignored and the question stays open.
    if (character >= '1' && character <= last) {
      const std::array<char, 2> shown = {character, '$'};
      ui::Print(editor, {shown.data(), shown.size()});
      return character;
    }
  }
}

}  // namespace

void ReadTextCommand(Editor& editor) {
  editor.surface.cursor.step_x = 20;
  editor.surface.cursor.step_y = 10;
  for (;;) {
    const ui::FieldRequest request = files::FileNameField(FilePrompt, TextPattern);
    if (!files::AskFileName(editor, FilePrompt, request, TextExtension)) return;
    const std::string name = files::FullReadName(editor);
    platform::DosFiles& files = editor.machine.files();
    const platform::DosResult<std::uint16_t> opened = files.Open(name, platform::OpenMode::Read);
    // This open is a trial: the handle is closed at once and `ReadTextFile` opens the file again
    // by its remembered name. A name that fails is not remembered.
    if (opened.ok()) {
      files.Close(opened.value);
      editor.text_import.file_name = name;
      break;
    }
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, OpenError);
  }
  ImportRun(editor, Start::FromFile);
}

void ContinueTextCommand(Editor& editor) {
  // The count is also 0 after an import whose file turned out empty or unreadable.
  if (editor.text_import.byte_count == 0) return;
  ImportRun(editor, Start::FromReadPosition);
}

void ChangeImportFont(Editor& editor) {
  if (LoadFont(editor) != FontResult::Loaded) return;
  TextState& text = editor.text;
  text.alphabet = AskDigit(editor, AlphabetPrompt, AlphabetColumn, text.alphabet_count);
  SelectCurrentAlphabet(editor);
  text.mx = AskDigit(editor, WidthPrompt, MultiplierColumn, '3');
  text.my = AskDigit(editor, HeightPrompt, MultiplierColumn, '3');
  // The cell width and line pitch depend on the magnifications as well as on the alphabet, so the
  // alphabet is selected again once both are answered.
  SelectCurrentAlphabet(editor);
}

}  // namespace editor::text

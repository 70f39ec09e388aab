/*
 * Labels a drawing in three phases: a start prompt, the text on the status line, and the placing
 * of the label with the cursor, after which the start prompt returns. While a label is placed it
 * is an XOR image, so a second DrawLabel with the same position, alphabet and direction removes
 * it; a change to one of these must therefore stand between two DrawLabel calls. The glyph sizes
 * come from the shared descriptor in editor.text, which LoadLabelAlphabet has to fill before the
 * first draw.
 */
#include "editor/text/dimension_text.h"

#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/text/alphabet.h"
#include "editor/text/dimension_label.h"
#include "editor/text/font_area.h"
#include "editor/text/load_font.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::text {
namespace {

namespace keys = platform::keys;

constexpr std::string_view StartPrompt = "COTAR:  [ENTER]-Texto  [F2]-Ler fontes";
constexpr std::string_view LabelPrompt = "TEXTO: ";
constexpr std::string_view PlacePrompt = "COTAR:  [ENTER]-Fixar  [F2]-Alfabeto  [F3]-Direcao";
constexpr std::uint8_t LabelColumn = 8;

bool IsPrintable(platform::KeyWord key) {
  const std::uint8_t character = platform::KeyChar(key);
  return character >= 0x20 && character <= 0x7E;
}

// The label being placed: its text, alphabet and direction.
struct Label {
  std::string text;
  char alphabet = '1';
  int direction = FirstDirection;
};

// Copies the label alphabet's descriptor into the shared current descriptor; the current
// alphabet of the other text tools stays as it is.
void LoadLabelAlphabet(Editor& editor, char alphabet) {
  TextState& text = editor.text;
  // SelectAlphabet reads its choice from text.alphabet, so the label's is put there for the call.
  // The choice goes back afterwards, but the descriptor stays the label's for DrawLabel to use.
  const char current = text.alphabet;
  text.alphabet = alphabet;
  SelectAlphabet(text, FontAreaOf(editor));
  text.alphabet = current;
}

// Draws the label at the cursor target with the current plot mode.
void DrawLabel(Editor& editor, const Label& label) {
  TraceLabel(editor.text, FontAreaOf(editor), label.text, label.direction,
             editor.surface.cursor.target, editor.surface.drawing.clip,
             [&editor](int x, int y) { surface::PlotPixel(editor, x, y); });
}

void FixLabel(Editor& editor, const Label& label) {
  editor.files.drawing_modified = true;
  // In mixing "M" the XOR image already on the screen is the finished label.
  if (editor.surface.cursor.mixing == 'M') return;
  // Opaque: the XOR image goes, the block under the label is cleared and the label drawn again.
  surface::DrawCursor(editor);
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  const surface::ScreenPoint corner = OpaqueBlockCorner(
      editor.text, label.text.size(), label.direction, cursor, editor.surface.drawing.clip);
  // The clearing wipes the label's image as well as the drawing under it, so one DrawLabel is
  // enough to put it back. The cursor is off by now; otherwise part of it would be wiped and the
  // next DrawCursor would leave remains.
  surface::ClearScreenRectangle(editor, cursor.x, cursor.y, corner.x, corner.y);
  DrawLabel(editor, label);
  surface::DrawCursor(editor);
}

// Phase 3: the label follows the cursor until Enter fixes it or Esc removes it.
void PlaceLabel(Editor& editor, Label& label) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, PlacePrompt);
  DrawLabel(editor, label);
  for (;;) {
    editor.key_reader.mouse_key = keys::F9;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    if (IsEnter(key)) return FixLabel(editor, label);
    if (IsEsc(key)) return DrawLabel(editor, label);
    if (key == keys::F2) {
      DrawLabel(editor, label);
      // The alphabets are digit characters: with a count of '3' the key goes '1', '2', '3' and
      // back to '1'.
      label.alphabet = label.alphabet >= editor.text.alphabet_count
                           ? '1'
                           : static_cast<char>(label.alphabet + 1);
      // Loaded after the old image is gone, since erasing needs the sizes it was drawn with.
      LoadLabelAlphabet(editor, label.alphabet);
      DrawLabel(editor, label);
    } else if (key == keys::F3) {
      DrawLabel(editor, label);
      label.direction = NextDirection(label.direction);
      DrawLabel(editor, label);
    } else if (key == keys::F1) {
      ui::ShowHelp(editor, ui::help_page::DimensionTextPosition);
    } else if (key == keys::AltF9) {
      // Handled ahead of the general branch below, which would take the label off the screen
      // during the call.
      navigation::CommonKeys(editor, key);
    } else if (IsExtended(key) || IsPlus(key)) {
      // CommonKeys may move the cursor, so the label is erased at the old target and drawn at the
      // new one.
      DrawLabel(editor, label);
      navigation::CommonKeys(editor, key);
      DrawLabel(editor, label);
    }
  }
}

// Phase 2: the label's text on the status line. False for Esc.
bool EnterLabel(Editor& editor, Label& label) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, LabelPrompt);
  ui::FieldRequest request;
  request.column = LabelColumn;
  request.length = static_cast<std::uint8_t>(LabelMaxChars);
  const ui::FieldResult entered = ui::EditField(editor, request);
  if (entered.exit == ui::FieldExit::Esc) return false;
  // Trailing blanks would only widen the cleared block.
  const std::size_t end = entered.text.find_last_not_of(' ');
  // "AB  " has its last non-blank at 1 and keeps 2 characters; a text of blanks becomes empty and
  // is still accepted.
  label.text = end == std::string::npos ? std::string{} : entered.text.substr(0, end + 1);
  label.direction = FirstDirection;
  label.alphabet = '1';
  // Needed for each label, as the one before may have left another alphabet's descriptor loaded.
  LoadLabelAlphabet(editor, label.alphabet);
  return true;
}

}  // namespace

void DimensionTextTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, StartPrompt);
    bool started = false;
    while (!started) {
      editor.key_reader.mouse_key = keys::F9;
      const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
      if (IsEsc(key)) return;
      if (IsEnter(key) || IsPrintable(key)) {
        started = true;
      } else if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::DimensionText);
      } else if (key == keys::F2) {
        LoadFont(editor);
        // Leaves the key loop with started still false, so the outer loop prints the start prompt
        // again.
        break;
      } else if (IsExtended(key) || IsPlus(key)) {
        navigation::CommonKeys(editor, key);
      }
    }
    if (!started) continue;
    Label label;
    if (EnterLabel(editor, label)) PlaceLabel(editor, label);
  }
}

}  // namespace editor::text

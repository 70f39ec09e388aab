/*
 * Asks for a font file name on the status line and replaces the current font with that file. The
 * typed text is remembered first, then completed with the extension and the home directory. The
 * file is read into a separate buffer, and the font area, the font name and the alphabet count
 * change only after the drawability check passes, so the early returns leave the current font
 * usable.
 */
#include "editor/text/load_font.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/files/area_reader.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/full_names.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/list_window.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"
#include "platform/machine.h"

namespace editor::text {
namespace {

constexpr std::string_view Prompt = "Ler fontes [u:\\rota\\nome] : ";
constexpr std::string_view FontPattern = "*.LET";
constexpr std::string_view FontExtension = ".LET";
constexpr std::string_view BadFontMessage = "Arquivo de fontes invalido.   Tecle [ENTER].\a";

// Names are held in fixed fields padded with blanks. A field of blanks alone gives an empty view.
std::string_view TrimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Blanks the whole field first so that no tail of a longer earlier name remains; a longer name is
// cut to the field.
void RememberTypedName(TextState& text, std::string_view typed) {
  text.last_font_name.fill(' ');
  std::copy_n(typed.begin(), std::min(typed.size(), text.last_font_name.size()),
              text.last_font_name.begin());
}

void TakeFontName(TextState& text, std::string_view entered) {
  const std::size_t separator = entered.find_last_of("\\:");
  const std::string_view file_name =
      separator == std::string_view::npos ? entered : entered.substr(separator + 1);
  text.font_name.fill(' ');
  std::copy_n(file_name.begin(), std::min(file_name.size(), text.font_name.size()),
              text.font_name.begin());
}

}  // namespace

FontResult LoadFont(Editor& editor) {
  TextState& text = editor.text;
  ui::ClearStatusLine(editor);
  ui::Print(editor, Prompt);
  const std::string offered(TrimmedRight({text.last_font_name.data(), text.last_font_name.size()}));
  ui::FieldRequest request = files::FileNameField(Prompt, FontPattern);
  request.prefix = ui::ListPrefix::HomeDirectory;
  request.start_text = offered;
  // F1's list of fonts shows the highlighted one's samples.
  const ui::ListPreview preview(editor);
  const ui::FieldResult entered = ui::EditField(editor, request);
  if (!entered.accepted) return FontResult::Abandoned;
  // Remembered before completion and before the file is opened, so the next prompt offers the text
  // as typed, without an added extension, even after a failed load.
  RememberTypedName(text, TrimmedRight(entered.text));
  files::CompleteEnteredName(editor, FontExtension);
  const std::string name(TrimmedRight(editor.field.Text()));
  // The test is for a colon alone: a name with a directory but no drive is still taken below the
  // home directory.
  const std::string dos_name =
      name.find(':') == std::string::npos ? editor.paths.home_directory + name : name;

  ui::ClearStatusLine(editor);
  std::span<std::uint8_t> font_area = FontAreaOf(editor);
  // Read aside first: a font that cannot be drawn must not replace the current one. A file
  // longer than the font area is cut at its end, as at start-up.
  std::vector<std::uint8_t> image(font_area.size());
  const files::AreaRead read = files::ReadFileIntoArea(editor.machine.files(), dos_name, image);
  if (!read.opened()) {
    ui::Acknowledge(editor, ui::OpenErrorMessage);
    return FontResult::Abandoned;
  }
  const std::span<const std::uint8_t> font = std::span(image).first(read.bytes);
  if (!FontIsDrawable(font)) {
    ui::Acknowledge(editor, BadFontMessage);
    return FontResult::Abandoned;
  }
  // A font shorter than the area leaves the old bytes behind its end.
  std::copy(font.begin(), font.end(), font_area.begin());
  TakeFontName(text, name);
  text.alphabet_count = AlphabetCountOf(font_area[0]);
  return FontResult::Loaded;
}

}  // namespace editor::text

/*
 * Asks for the cursor's X and Y steps at the right of the status line, storing each as soon as it
 * is accepted. No valid X skips the Y question; no valid Y keeps the new X with the old Y.
 */
#include "editor/surface/define_step.h"

#include <optional>
#include <string_view>

#include "editor/editor.h"
#include "editor/shell/field_editor.h"
#include "editor/shell/status_line.h"

namespace editor::surface {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::uint8_t NumberColumn = 70;
constexpr std::uint8_t NumberLength = 3;
// Must reach past the number field, columns 70 to 72, or the X digits would remain beside the Y
// prompt.
constexpr std::string_view SecondaryBlank = "              ";

void BlankSecondaryArea(Editor& editor) {
  shell::SetCursor(editor, shell::StatusRow, SecondaryColumn);
  shell::Print(editor, SecondaryBlank);
}

// Prints `prompt` in the secondary area and reads a number below `limit`.
std::optional<std::int16_t> AskStep(Editor& editor, std::string_view prompt, int limit) {
  BlankSecondaryArea(editor);
  shell::SetCursor(editor, shell::StatusRow, SecondaryColumn);
  shell::Print(editor, prompt);
  const std::optional<std::uint16_t> number = shell::ReadNumber(editor, NumberColumn, NumberLength);
  // The limit itself is refused: with 200, 199 passes and 200 ends like an entry without a number.
  if (!number || *number >= limit) return std::nullopt;
  return static_cast<std::int16_t>(*number);
}

}  // namespace

void DefineStep(Editor& editor) {
  CursorState& cursor = editor.surface.cursor;
  const ClipWindow& clip = editor.surface.drawing.clip;
  if (const std::optional<std::int16_t> x = AskStep(editor, "Passo X:", clip.x_max)) {
    cursor.step_x = *x;
    if (const std::optional<std::int16_t> y = AskStep(editor, "Passo Y:", clip.y_max)) {
      cursor.step_y = *y;
    }
  }
  BlankSecondaryArea(editor);
}

}  // namespace editor::surface

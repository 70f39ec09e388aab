/*
 * Reads two numbers on the status line and stores each as soon as it is accepted, so a new step x
 * stays even when the entry for y is given up.
 */
#include "editor/navigation/define_step.h"

#include <optional>
#include <string_view>

#include "editor/editor.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::uint8_t NumberColumn = 70;
constexpr std::uint8_t NumberLength = 3;
constexpr std::string_view SecondaryBlank = "              ";

// The blanks cover the prompt and the number field but stop short of the mixing indicator at
// column 77.
void BlankSecondaryArea(Editor& editor) {
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, SecondaryBlank);
}

// Prints `prompt` in the secondary area and reads a number below `limit`.
std::optional<std::int16_t> AskStep(Editor& editor, std::string_view prompt, int limit) {
  BlankSecondaryArea(editor);
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, prompt);
  const std::optional<std::uint16_t> number = ui::ReadNumber(editor, NumberColumn, NumberLength);
  // The limit itself is refused: with a limit of 500, 499 is taken and 500 is not.
  if (!number || *number >= limit) return std::nullopt;
  return static_cast<std::int16_t>(*number);
}

}  // namespace

void DefineStep(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  // The condition asks whether there is a number, not whether it is nonzero, so 0 passes.
  if (const std::optional<std::int16_t> x = AskStep(editor, "Passo X:", clip.x_max)) {
    cursor.step_x = *x;
    if (const std::optional<std::int16_t> y = AskStep(editor, "Passo Y:", clip.y_max)) {
      cursor.step_y = *y;
    }
  }
  BlankSecondaryArea(editor);
}

}  // namespace editor::navigation

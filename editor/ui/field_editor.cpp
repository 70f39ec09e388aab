/*
 * Runs one text field from opening to result. Keys go to a field buffer, which holds the text and
 * cursor and answers with an action; the code here carries that action out by redrawing cells,
 * filling the field from a list or ending. Number entry is a plain field whose accepted text is
 * then parsed. The editor's shared field state is reset on opening and filled only when an entry
 * is accepted.
 */
#include "editor/ui/field_editor.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/ui/field_editor_buffer.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/list_window.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::ui {
namespace {

constexpr std::uint8_t ListHintColumn = 61;
constexpr std::string_view ListHint = "[F1]-Diretorio";
constexpr std::uint8_t FieldColour = 1;

// Holds the mouse's vertical moves back and makes its third button F1 while a field is open.
class FieldMouse {
 public:
  // The old settings are saved in the initialiser list, before the body overwrites them, and the
  // destructor puts them back on whichever return leaves Run.
  explicit FieldMouse(Editor& editor)
      : editor_(editor),
        saved_no_vertical_(editor.key_reader.mouse.no_vertical),
        saved_key_(editor.key_reader.mouse_key) {
    editor.key_reader.mouse.no_vertical = true;
    editor.key_reader.mouse_key = platform::keys::F1;
  }
  ~FieldMouse() {
    editor_.key_reader.mouse.no_vertical = saved_no_vertical_;
    editor_.key_reader.mouse_key = saved_key_;
  }
  // A copy would restore the saved settings a second time, perhaps after another field had changed
  // them.
  FieldMouse(const FieldMouse&) = delete;
  FieldMouse& operator=(const FieldMouse&) = delete;

 private:
  Editor& editor_;
  bool saved_no_vertical_;
  platform::KeyWord saved_key_;
};

class OpenField {
 public:
  OpenField(Editor& editor, const FieldRequest& request)
      : editor_(editor), request_(request), buffer_(request.length) {}

  FieldResult Run();

 private:
  bool Visible() const { return !editor_.key_reader.SilentPlayback(); }
  std::uint8_t CursorColumn() const {
    return static_cast<std::uint8_t>(request_.column + buffer_.cursor());
  }
  void ShowCell(std::size_t position);
  void ShowAll();
  void InvertCursorCell();
  std::string ListChoice();
  FieldResult End(FieldExit exit);

  Editor& editor_;
  // Held by reference, so the request must outlive this object.
  const FieldRequest& request_;
  FieldBuffer buffer_;
};

void OpenField::ShowCell(std::size_t position) {
  if (!Visible()) return;
  SetCursor(editor_, request_.row, static_cast<std::uint8_t>(request_.column + position));
  editor_.machine.video().WriteCharacter(static_cast<std::uint8_t>(buffer_.edit()[position]),
                                         FieldColour, 1);
}

void OpenField::ShowAll() {
  for (std::size_t i = 0; i < buffer_.length(); ++i) ShowCell(i);
  SetCursor(editor_, request_.row, CursorColumn());
}

// The cell under the field's cursor: 9 pixels wide so that the cursor shows between
// characters too.
void OpenField::InvertCursorCell() {
  // Calling it twice at the same cursor position restores the cell. Column 13 on row 24 covers x
  // 104 to 112 and y 192 to 199.
  if (!Visible()) return;
  const int x = 8 * CursorColumn();
  const int y = 8 * request_.row;
  surface::InvertBlock(editor_, x, y, x + 8, y + 7);
}

// The text F1 puts into the field: the stored name, or the name chosen in a list; a list left
// without a choice leaves the field empty.
std::string OpenField::ListChoice() {
  if (request_.list == FieldList::StoredName) return std::string(request_.stored_name);
  const ListHooks& hooks = editor_.list_hooks;
  if (request_.list == FieldList::Symbols) {
    // A hook that is not installed gives the same empty text as a list left without a choice.
    if (!hooks.pick_symbol_name) return {};
    return hooks.pick_symbol_name(editor_).value_or(std::string());
  }
  if (request_.list == FieldList::Configurations) {
    if (!hooks.pick_configuration_name) return {};
    return hooks.pick_configuration_name(editor_).value_or(std::string());
  }
  if (request_.list != FieldList::Directory) return {};
  // With ListPrefix::None the search name is the pattern alone.
  std::string search_name;
  if (request_.prefix == ListPrefix::Route) search_name = editor_.paths.route;
  if (request_.prefix == ListPrefix::HomeDirectory) search_name = editor_.paths.home_directory;
  search_name += request_.pattern;
  const std::uint8_t choice = CollectDirectory(editor_, search_name, ListMode::Select);
  const std::optional<ListName> name = ChosenName(editor_.list, choice);
  if (!name) return {};
  return std::string(name->begin(), name->end());
}

// A blank field keeps its Enter, Up or Down in exit but is not accepted, so callers must test
// accepted before using the text.
FieldResult OpenField::End(FieldExit exit) {
  FieldResult result;
  result.exit = exit;
  if (exit == FieldExit::Esc) return result;
  const FinishedField finished = buffer_.Finish();
  if (finished.empty()) return result;
  std::copy_n(finished.text.begin(), finished.length, editor_.field.name.begin());
  editor_.field.length = finished.length;
  result.accepted = true;
  result.text.assign(finished.text.data(), finished.length);
  return result;
}

FieldResult OpenField::Run() {
  FieldMouse mouse(editor_);
  const bool file_name = request_.kind == FieldKind::FileName;
  // The hint is left out for a stored name, since F1 then opens no list.
  if (file_name && request_.list != FieldList::StoredName) {
    SetCursor(editor_, StatusRow, ListHintColumn);
    Print(editor_, ListHint);
  }
  // Blanks the shared name first, so a cancelled entry leaves no earlier name behind and End need
  // copy only the characters entered.
  editor_.field = FieldState{};
  // The list runs before the first ShowAll, so the field first appears with the chosen name in it.
  if (request_.open_list_at_once) {
    buffer_.Start(ListChoice());
  } else {
    buffer_.Start(request_.start_text);
  }
  ShowAll();
  for (;;) {
    // The cell is inverted only while a key is awaited. It is turned back before Apply, which may
    // move the cursor and so make the second inversion hit another cell.
    InvertCursorCell();
    const platform::KeyWord key = ReadKey(editor_, KeyMode::Normal);
    InvertCursorCell();
    switch (buffer_.Apply(key, file_name)) {
      case FieldAction::None:
        break;
      case FieldAction::ShowCell:
        ShowCell(buffer_.changed());
        break;
      case FieldAction::ShowAll:
        ShowAll();
        break;
      case FieldAction::OpenList:
        // The choice replaces the whole text, so a list left without one empties the field.
        buffer_.Start(ListChoice());
        ShowAll();
        break;
      case FieldAction::Cancel:
        return End(FieldExit::Esc);
      case FieldAction::Finish:
        return End(FieldExit::Enter);
      case FieldAction::FinishUp:
        return End(FieldExit::Up);
      case FieldAction::FinishDown:
        return End(FieldExit::Down);
    }
    // ShowCell leaves the screen cursor at the cell it wrote, so it is set back to the field's
    // cursor after each action.
    SetCursor(editor_, request_.row, CursorColumn());
  }
}

}  // namespace

FieldResult EditField(Editor& editor, const FieldRequest& request) {
  OpenField field(editor, request);
  return field.Run();
}

// A cancelled entry and one that is no valid number both give nullopt, so the caller cannot tell
// them apart.
std::optional<std::uint16_t> ReadNumber(Editor& editor, std::uint8_t column, std::uint8_t length) {
  FieldRequest request;
  request.column = column;
  request.length = length;
  const FieldResult result = EditField(editor, request);
  if (!result.accepted) return std::nullopt;
  return ReadFieldNumber(result.text);
}

}  // namespace editor::ui

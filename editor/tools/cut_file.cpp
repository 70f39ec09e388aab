/*
 * Loads the cut buffer from a named file and saves a newly marked block to one. Both commands
 * share one name entry, where an empty name means stop. Reading puts the bytes straight into the
 * editor's cut and checks them afterwards, so a refused file costs the previous cut; writing goes
 * through CutTool, so the block written also becomes the current cut.
 */
#include "editor/tools/cut_file.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/files/file_name_entry.h"
#include "editor/tools/cut_tool.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"

namespace editor::tools {
namespace {

constexpr std::string_view ReadPrompt = "Ler corte [u:\\rota\\nome] : ";
constexpr std::string_view WritePrompt = "Gravar corte [u:\\rota\\nome] : ";
constexpr std::string_view CutPattern = "*.CRT";
constexpr std::string_view CutExtension = ".CRT";
constexpr std::string_view UnsoundCutMessage = "Corte invalido.   Tecle [ENTER].\a";

// The name entry of both commands; empty when it was abandoned.
std::string AskCutName(Editor& editor, std::string_view prompt, bool open_list_at_once) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, prompt);
  ui::FieldRequest request = files::FileNameField(prompt, CutPattern);
  request.open_list_at_once = open_list_at_once;
  const ui::FieldResult entry = ui::EditField(editor, request);
  if (!entry.accepted) return {};
  return ui::WithDefaultExtension(entry.text, CutExtension);
}

}  // namespace

bool ReadCutFile(Editor& editor) {
  const std::string name = AskCutName(editor, ReadPrompt, true);
  if (name.empty()) return false;
  CutBuffer& buffer = editor.cut.buffer;
  const ui::LoadedFile loaded = ui::LoadWholeFile(editor, name, buffer, ui::Quietness::Normal);
  if (!loaded.opened) return false;
  // The header comes from outside: a cut whose rows would not fit, or whose pixels would run
  // into the next row when re-aligned, is not kept.
  const formats::CutHeader header = CutHeaderOf(buffer);
  // The length test comes first because a shorter file leaves header bytes that it did not supply;
  // the last test catches a file that ends before its rows, such as 100 bytes placed where 7 + 6 x
  // 20 = 127 are needed.
  if (loaded.placed < formats::CutHeaderBytes || !formats::CutHeaderIsSound(header) ||
      loaded.placed < header.RecordBytes()) {
    EmptyCut(buffer);
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, UnsoundCutMessage);
    ui::ClearStatusLine(editor);
    return false;
  }
  return true;
}

void WriteCutFile(Editor& editor) {
  const std::string name = AskCutName(editor, WritePrompt, false);
  if (name.empty()) return;
  // Leaves before anything is written, and the cut is still the earlier one.
  if (CutTool(editor) == CutResult::Abandoned) return;
  const CutBuffer& buffer = editor.cut.buffer;
  ui::WriteBlockFile(editor, name, buffer, CutHeaderOf(buffer).RecordBytes());
}

}  // namespace editor::tools

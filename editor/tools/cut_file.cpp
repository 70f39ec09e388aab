#include "editor/tools/cut_file.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/whole_file.h"
#include "editor/shell/field_editor.h"
#include "editor/shell/status_line.h"
#include "editor/tools/cut_tool.h"

namespace editor::tools {
namespace {

constexpr std::string_view ReadPrompt = "Ler corte [u:\\rota\\nome] : ";
constexpr std::string_view WritePrompt = "Gravar corte [u:\\rota\\nome] : ";
constexpr std::string_view CutPattern = "*.CRT";
constexpr std::string_view CutExtension = ".CRT";
constexpr std::string_view UnsoundCutMessage = "Corte invalido.   Tecle [ENTER].\a";

// The name entry of both commands; empty when it was abandoned.
std::string AskCutName(Editor& editor, std::string_view prompt, bool open_list_at_once) {
  shell::ClearStatusLine(editor);
  shell::Print(editor, prompt);
  shell::FieldRequest request = files::FileNameField(prompt, CutPattern);
  request.open_list_at_once = open_list_at_once;
  const shell::FieldResult entry = shell::EditField(editor, request);
  if (!entry.accepted) return {};
  return files::WithDefaultExtension(entry.text, CutExtension);
}

}  // namespace

bool ReadCutFile(Editor& editor) {
  const std::string name = AskCutName(editor, ReadPrompt, true);
  if (name.empty()) return false;
  CutBuffer& buffer = editor.cut.buffer;
  const files::LoadedFile loaded =
      files::LoadWholeFile(editor, name, buffer, files::Quietness::Normal);
  if (!loaded.opened) return false;
  return KeepLoadedCut(editor, loaded);
}

bool KeepLoadedCut(Editor& editor, const files::LoadedFile& loaded) {
  CutBuffer& buffer = editor.cut.buffer;
  // The header comes from outside: a cut whose rows would not fit, or whose pixels would run
  // into the next row when re-aligned, is not kept.
  const formats::CutHeader header = CutHeaderOf(buffer);
  if (loaded.placed < formats::CutHeaderBytes || !formats::CutHeaderIsSound(header) ||
      loaded.placed < header.RecordBytes()) {
    EmptyCut(buffer);
    shell::ClearStatusLine(editor);
    shell::Acknowledge(editor, UnsoundCutMessage);
    shell::ClearStatusLine(editor);
    return false;
  }
  return true;
}

void WriteCutFile(Editor& editor) {
  const std::string name = AskCutName(editor, WritePrompt, false);
  if (name.empty()) return;
  if (CutTool(editor) == CutResult::Abandoned) return;
  const CutBuffer& buffer = editor.cut.buffer;
  files::WriteBlockFile(editor, name, buffer, CutHeaderOf(buffer).RecordBytes());
}

}  // namespace editor::tools

/*
 * Reads and writes panel files, for the load and save commands and for a panel whose name is
 * already known. Both ways of reading first offer to save a modified drawing, then fill the shared
 * entry field and decode the file into the panel, from which the screen is shown again. A save
 * goes the other way: screen to panel, then header and records to a new file that is committed
 * only when all of it was written. The save asks for its own name in the same field, so the offer
 * must come before the name to read is entered.
 */
#include "editor/files/panel_file_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/files/area_reader.h"
#include "editor/files/clear_panel.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/full_names.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/files/unmodified_drawing.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/file_handle.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"
#include "formats/panel_file.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::files {
namespace {

constexpr std::string_view SavePanelQuestion = "Salvar PAINEL (S/N)?\a";
constexpr std::string_view ReadPrompt = "Ler painel [u:\\rota\\nome] : ";
constexpr std::string_view SavePrompt = "Gravar painel [u:\\rota\\nome] : ";
constexpr std::string_view PanelPattern = "*.PNL";
constexpr std::string_view PanelExtension = ".PNL";

// The file's bytes, as far as any panel file can be read: 768 records of the largest kind.
std::vector<std::uint8_t> ReadPanelBytes(platform::DosFiles& files, std::uint16_t handle) {
  // The buffer starts at the largest size and shrinks to the bytes that arrived, so a short file
  // or a read that fails part way reaches the decoder as fewer bytes.
  std::vector<std::uint8_t> bytes(formats::MaxPanelFileBytes);
  bytes.resize(ReadOpenFileIntoArea(files, handle, bytes).bytes);
  return bytes;
}

enum class WriteOutcome : std::uint8_t { Written, Error, DiskFull };

WriteOutcome WriteAll(platform::DosFiles& files, std::uint16_t handle,
                      std::span<const std::uint8_t> bytes) {
  platform::DosResult<std::uint16_t> wrote = files.Write(handle, bytes);
  if (!wrote.ok()) return WriteOutcome::Error;
  // DOS reports a full disk as a successful write of fewer bytes than asked, so the count must be
  // checked as well as the error.
  if (wrote.value < bytes.size()) return WriteOutcome::DiskFull;
  return WriteOutcome::Written;
}

WriteOutcome WriteRecords(Editor& editor, std::uint16_t handle) {
  platform::DosFiles& files = editor.machine.files();
  const formats::PanelFormat format = editor.surface.format.format;
  formats::PanelHeader& header = editor.files.panel_header;
  // The header in memory may carry the width code of another format, so it is set to match the
  // records about to be encoded.
  header[formats::header_field::WidthCode] = formats::GeometryOf(format).width_code;
  WriteOutcome outcome = WriteAll(files, handle, header);
  formats::PanelRecordEncoder encoder(surface::PanelOf(editor), format);
  // An empty record marks the end of the drawing. After a failed write one more record is encoded,
  // but the outcome is tested before it could be written.
  for (std::span<const std::uint8_t> record = encoder.Next();
       outcome == WriteOutcome::Written && !record.empty(); record = encoder.Next()) {
    outcome = WriteAll(files, handle, record);
  }
  return outcome;
}

// The entered name, with its extension completed, becomes the current panel name.
void TakeEnteredNameAsPanelName(Editor& editor) {
  std::array<char, files::PanelNameChars>& name = editor.files.panel_name;
  // Blanks go in first so that nothing of a longer old name stays: "A.PNL" over "CASA.PNL" would
  // otherwise read "A.PNLPNL".
  name = files::BlankPanelName();
  const std::string_view entered = editor.field.Text();
  std::copy_n(entered.begin(), std::min(entered.size(), PanelNameUsedChars), name.begin());
}

std::string CurrentPanelName(const Editor& editor) {
  const std::array<char, files::PanelNameChars>& name = editor.files.panel_name;
  std::string text(name.begin(), name.begin() + PanelNameUsedChars);
  // For an all-blank name the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

PanelFileRead ReadPanelFile(Editor& editor) {
  platform::DosFiles& files = editor.machine.files();
  platform::DosResult<std::uint16_t> opened =
      files.Open(FullReadName(editor), platform::OpenMode::Read);
  if (!opened.ok()) {
    ui::ShowAndWait(editor, ui::OpenErrorMessage);
    return PanelFileRead::NotOpened;
  }
  ui::FileHandle file(files, opened.value);
  const std::vector<std::uint8_t> bytes = ReadPanelBytes(files, file.handle());
  file.Close();
  return TakePanelFileBytes(editor, bytes);
}

PanelFileRead TakePanelFileBytes(Editor& editor, std::span<const std::uint8_t> bytes) {
  // A mixed read comes here without ClearPanel, so the reset is needed for a file without a header
  // not to keep the previous panel's.
  ResetPanelHeader(editor);
  const formats::PanelReadResult result = formats::DecodePanelFile(bytes, surface::PanelOf(editor));
  if (result.header) {
    editor.files.panel_header = *result.header;
    HeaderToFormatting(editor);
  }
  // Also after 200-byte rows of the laser format: the used row width goes back to 150 bytes.
  surface::SetPanelFormat(editor, result.format.value_or(editor.surface.format.format));
  const bool cut_short = result.end == formats::PanelReadEnd::FileEnded ||
                         result.end == formats::PanelReadEnd::NoHeader;
  return cut_short ? PanelFileRead::EndsEarly : PanelFileRead::Whole;
}

ui::SaveOutcome WritePanelFile(Editor& editor) {
  platform::DosFiles& files = editor.machine.files();
  const std::string& name = FullWriteName(editor);
  const ui::NewVersion created = ui::CreateForWriting(editor, name);
  if (!created.handle) return created.outcome;
  ui::ReplacementHandle file(files, *created.handle);
  const WriteOutcome outcome = WriteRecords(editor, file.handle());
  if (outcome != WriteOutcome::Written) {
    file.Abandon();
    ui::ShowAndWait(
        editor, outcome == WriteOutcome::DiskFull ? ui::DiskFullMessage : ui::WriteErrorMessage);
    return ui::SaveOutcome::Failed;
  }
  // A failed write or commit returns before the drawing is marked, so it is still compared with
  // its earlier state and not with a file that was never completed.
  if (!ui::CommitOrShowError(editor, file)) return ui::SaveOutcome::Failed;
  MarkDrawingUnmodified(editor);
  return ui::SaveOutcome::Saved;
}

namespace {

// The read once the name is entered: the drawing cleared unless mixed, the file read, the
// window shown again, then the warning for a file that ends early.
void ReadEnteredPanel(Editor& editor, PanelReadMode mode) {
  // The clearing comes before the file is opened, because the decoder writes straight into the
  // panel; mixing skips it so that the file lands on the drawing already there.
  if (mode != PanelReadMode::Mix) {
    files::ClearPanel(editor);
    surface::ClearScreenRectangle(editor, 0, 0, surface::ScreenWidthPx - 1,
                                  surface::DrawingRows - 1);
  }
  TakeEnteredNameAsPanelName(editor);
  const PanelFileRead read = ReadPanelFile(editor);
  // Read over the drawing, the file's drawing is the one measured from; mixed in, it is not.
  if (mode != PanelReadMode::Mix && read != PanelFileRead::NotOpened) {
    MarkDrawingUnmodified(editor);
  }
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
  // The rows the file held are shown first, then the warning that the rest is missing.
  if (read == PanelFileRead::EndsEarly) ui::ShowAndWait(editor, IncompletePanelMessage);
}

void OfferToSaveModifiedDrawing(Editor& editor) {
  if (editor.files.drawing_modified && ui::AskYesNo(editor, SavePanelQuestion)) {
    PanelSaveCommand(editor);
  }
}

}  // namespace

void PanelLoadCommand(Editor& editor, PanelReadMode mode) {
  OfferToSaveModifiedDrawing(editor);
  ui::FieldRequest request = FileNameField(ReadPrompt, PanelPattern);
  request.open_list_at_once = true;
  // Nothing of the drawing has been cleared yet, so abandoning the entry leaves it and its name as
  // they were.
  if (!AskFileName(editor, ReadPrompt, request, PanelExtension)) return;
  ReadEnteredPanel(editor, mode);
}

void ReadNamedPanel(Editor& editor, std::string_view name) {
  // The panel name holds 23 characters: a longer name reads through the route.
  const std::size_t folder_end = name.rfind('\\');
  // For example, "C:\PROJETOS\MECANICA\FLANGE" has 27 characters: the route becomes
  // "C:\PROJETOS\MECANICA\" and the name "FLANGE". FullReadName later joins them again, since the
  // short name holds no ":".
  if (name.size() >= PanelNameUsedChars && folder_end != std::string_view::npos) {
    editor.paths.route = std::string(name.substr(0, folder_end + 1));
    name.remove_prefix(folder_end + 1);
  }
  OfferToSaveModifiedDrawing(editor);
  EnterName(editor, name);
  CompleteEnteredName(editor, PanelExtension);
  ReadEnteredPanel(editor, PanelReadMode::Overlay);
}

ui::SaveOutcome PanelSaveCommand(Editor& editor) {
  // The cursor is drawn into the screen by XOR: it must not reach the panel.
  surface::DrawCursor(editor);
  // WriteRecords encodes from the panel, so what stands only on the screen must be stored there
  // first. The cursor calls on both sides belong together: the first takes the cursor off, the
  // second puts it back.
  surface::StoreScreen(editor);
  surface::DrawCursor(editor);
  ui::FieldRequest request = FileNameField(SavePrompt, PanelPattern);
  const std::string current = CurrentPanelName(editor);
  request.start_text = current;
  if (!AskFileName(editor, SavePrompt, request, PanelExtension)) return ui::SaveOutcome::Declined;
  // The name is taken before the write, so even after a failed write the next save offers it as
  // the start text.
  TakeEnteredNameAsPanelName(editor);
  const ui::SaveOutcome written = WritePanelFile(editor);
  surface::SetPanelFormat(editor, editor.surface.format.format);
  return written;
}

}  // namespace editor::files

#include "editor/program/recovery.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "editor/editor.h"
#include "editor/files/panel_file_commands.h"
#include "editor/history/drawing_snapshot.h"
#include "editor/navigation/indicators.h"
#include "editor/program/recovery_files.h"
#include "editor/program/state_reset.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"
#include "formats/panel_file.h"
#include "platform/host_file.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/termination_signals.h"

namespace editor::program {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RecoverQuestion = "Recuperar o desenho interrompido (S/N)?\a";
constexpr std::string_view NoCopyNotice =
    "Sem copia de recuperacao: pasta de estado inutilizavel.  Tecle [ENTER].\a";
// The copy is written at most this often while the user works.
constexpr auto CopyInterval = std::chrono::milliseconds(1000);
// A process that ends through exit() (Xlib does, when the window is lost) still keeps the copy.
Editor* editor_at_process_exit = nullptr;

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// The drawing as the undo history last saw it, at the last wait between figures (so with the
// figures still only on the screen, and never a menu or a figure half drawn), as a panel file
// with the recovery trailer.
std::vector<std::uint8_t> ComposeCopy(const history::DrawingSnapshot& drawing) {
  const formats::ConstPanelBlocks panel = formats::PanelBlocksIn(drawing.Panel());
  std::vector<std::uint8_t> file = formats::EncodePanelFile(panel, drawing.format, drawing.header);
  RecoveryDetails details;
  std::copy(drawing.panel_name.begin(), drawing.panel_name.end(), details.panel_name.begin());
  details.column = drawing.window.column;
  details.row = drawing.window.row;
  AppendRecoveryTrailer(file, details);
  return file;
}

void RemoveCopy(Editor& editor) {
  std::error_code error;
  fs::remove(editor.recovery.copy, error);
  editor.recovery.copy_written = false;
  editor.recovery.written_checksum = 0;
}

void WriteCopy(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  const history::DrawingHistory& history = editor.history.drawing;
  if (history.Empty()) return;
  const std::vector<std::uint8_t> file = ComposeCopy(history.Current());
  const std::uint64_t checksum = Checksum(file);
  recovery.written_at = std::chrono::steady_clock::now();
  if (recovery.copy_written && checksum == recovery.written_checksum) return;
  if (!platform::WriteHostFileAtomically(recovery.copy, file, platform::IfExists::Replace)
           .empty()) {
    return;  // a full disk: the next wait tries again
  }
  recovery.copy_written = true;
  recovery.written_checksum = checksum;
}

// The idle hook: while the editor waits, a drawing with changes is written out, at most once a
// second; a drawing saved since has no copy.
int KeepCopyWhileWaiting(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  if (!editor.files.drawing_modified) {
    if (recovery.copy_written) RemoveCopy(editor);
    return -1;
  }
  const auto since = std::chrono::steady_clock::now() - recovery.written_at;
  if (since < CopyInterval) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(CopyInterval - since).count() + 1);
  }
  WriteCopy(editor);
  return -1;
}

void KeepCopyAtProcessExit() {
  if (editor_at_process_exit != nullptr) KeepRecoveryCopyAtExit(*editor_at_process_exit);
}

enum class CopyLoad : std::uint8_t { Unreadable, Whole, Damaged };

// Reads a copy into the panel with its name and window. A copy without its trailer, or whose
// panel ends early, is Damaged: what it holds is still loaded, as LER PAINEL loads what a
// short file holds.
CopyLoad LoadCopy(Editor& editor, const fs::path& copy) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadHostFile(copy, formats::MaxPanelFileBytes + RecoveryTrailerBytes, bytes)
           .empty()) {
    return CopyLoad::Unreadable;
  }
  const std::optional<RecoveryDetails> details = ReadRecoveryTrailer(bytes);
  if (details) bytes.resize(bytes.size() - RecoveryTrailerBytes);
  // The main loop's state reset has drawn the cursor on the blank screen: it goes while the
  // window and the screen change.
  surface::DrawCursor(editor);
  const files::PanelFileRead read = files::TakePanelFileBytes(editor, bytes);
  if (details) {
    std::copy(details->panel_name.begin(), details->panel_name.end(),
              editor.files.panel_name.begin());
    editor.surface.window = {std::min(details->column, editor.surface.format.largest_column),
                             std::min(details->row, editor.surface.format.largest_row)};
  }
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
  navigation::DrawPositionMap(editor);
  UpdatePanelNameDisplay(editor);
  editor.files.drawing_modified = true;
  return details && read == files::PanelFileRead::Whole ? CopyLoad::Whole : CopyLoad::Damaged;
}

}  // namespace

void StartRecovery(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  const fs::path folder = RecoveryFolder();
  if (folder.empty()) {
    std::fprintf(stderr,
                 "mik2d: no recovery copy can be kept: neither XDG_STATE_HOME nor HOME is an "
                 "absolute path\n");
    recovery.unavailable = true;
    return;
  }
  // Before anything of this run exists in the folder, so that no copy looks like its own.
  recovery.interrupted = FindInterruptedCopies(folder);
  std::string error;
  const std::optional<RecoveryClaim> claim = TakeRecoveryLock(folder, getpid(), error);
  if (!claim) {
    std::fprintf(stderr, "mik2d: no recovery copy can be kept in %s: %s\n", folder.c_str(),
                 error.c_str());
    recovery.unavailable = true;
    return;
  }
  recovery.enabled = true;
  recovery.copy = claim->copy;
  recovery.lock = claim->lock;
  platform::Keyboard& keyboard = editor.machine.keyboard();
  keyboard.SetIdleHook([&editor] { return KeepCopyWhileWaiting(editor); });
  keyboard.SetTerminationHandler([&editor] {
    // 128 plus the signal, as a shell reports a program ended by it.
    editor.machine.Exit(static_cast<std::uint8_t>(128 + platform::TerminationSignal()));
  });
  editor_at_process_exit = &editor;
  std::atexit(KeepCopyAtProcessExit);
}

void OfferRecovery(Editor& editor) {
  if (editor.recovery.unavailable) {
    // Said once, and waited on, since the main loop's menu line takes the status line next.
    ui::ShowAndWait(editor, NoCopyNotice);
    return;
  }
  if (!editor.recovery.enabled) return;
  const std::vector<fs::path> copies = std::move(editor.recovery.interrupted);
  editor.recovery.interrupted.clear();
  for (const fs::path& copy : copies) {
    std::error_code gone;
    if (!fs::is_regular_file(copy, gone)) continue;  // another editor took it meanwhile
    if (!ui::AskYesNo(editor, RecoverQuestion)) {
      SetCopyAside(copy);
      continue;
    }
    switch (LoadCopy(editor, copy)) {
      case CopyLoad::Whole:
        if (AdoptCopy(copy, editor.recovery.copy)) {
          editor.recovery.copy_written = true;
          return;
        }
        SetCopyAside(copy);
        break;
      case CopyLoad::Damaged:
        // The copy's bytes stay aside untouched; the drawing holds what could be read of them.
        SetCopyAside(copy);
        ui::ShowAndWait(editor, files::IncompletePanelMessage);
        return;
      case CopyLoad::Unreadable:
        SetCopyAside(copy);
        break;
    }
  }
}

void EndRecoveryCleanly(Editor& editor) {
  if (!editor.recovery.enabled) return;
  editor.recovery.clean_exit = true;
  RemoveCopy(editor);
}

void KeepRecoveryCopyAtExit(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  if (!recovery.enabled) return;
  recovery.enabled = false;  // once: exit() after the machine's exit must not write again
  if (recovery.clean_exit || !editor.files.drawing_modified) {
    RemoveCopy(editor);
  } else {
    WriteCopy(editor);
  }
  // A copy without its lock file belongs to no running editor.
  std::error_code error;
  fs::remove(recovery.lock, error);
}

}  // namespace editor::program

/*
 * Moves whole files between DOS and memory in 512-byte pieces and reports failures on the status
 * line. Loading fills the caller's span and returns its counts in a LoadedFile. Saving gets a
 * handle from CreateForWriting, hands it to a ReplacementHandle, writes the blocks and replaces
 * the old file only in CommitOrShowError. Questions and messages read keys, and a key read can
 * throw Restart, so the cursor and the files being read or written are held by RAII objects.
 */
#include "editor/ui/whole_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/ui/file_handle.h"
#include "editor/ui/status_line.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

constexpr std::size_t PieceBytes = 512;
// A read that brings this many bytes or fewer ends a whole-file read and does not count
// towards its loaded length.
constexpr std::size_t ShortPieceBytes = 9;

// Removes the cursor for the length of a file command and draws it again however the command
// ends, so the XOR-drawn cursor is never left doubled or missing.
class HiddenCursor {
 public:
  // The drawing is an XOR, so this call erases the cursor and the same call in the destructor
  // restores it, provided the cursor has not moved in between.
  HiddenCursor(Editor& editor, bool hide) : editor_(editor), hidden_(hide) {
    if (hidden_) surface::DrawCursor(editor_);
  }
  ~HiddenCursor() {
    if (hidden_) surface::DrawCursor(editor_);
  }
  // A copy would draw once more on destruction and erase the cursor again.
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Editor& editor_;
  bool hidden_;
};

}  // namespace

std::string FullFileName(const Editor& editor, std::string_view entered_name) {
  if (entered_name.find(':') != std::string_view::npos) return std::string(entered_name);
  // The route is joined without a separator, so it must already end in one where DOS needs it.
  return editor.paths.route + std::string(entered_name);
}

void ShowAndWait(Editor& editor, std::string_view message) {
  ui::ClearStatusLine(editor);
  ui::Acknowledge(editor, message);
}

NewVersion CreateForWriting(Editor& editor, const std::string& name, ExistingFile existing) {
  platform::DosFiles& files = editor.machine.files();
  if (existing == ExistingFile::Ask) {
    platform::DosResult<std::uint16_t> old_file = files.Open(name, platform::OpenMode::ReadWrite);
    if (old_file.ok()) {
      // The open served only to see whether the file exists. Its bare handle is closed before the
      // question, whose key read may throw Restart.
      files.Close(old_file.value);
      if (!ui::AskYesNo(editor, OverwriteQuestion)) return {std::nullopt, SaveOutcome::Kept};
    }
  }
  platform::DosResult<std::uint16_t> created =
      files.CreateReplacement(name, platform::attribute::Archive);
  if (!created.ok()) {
    ShowAndWait(editor, WriteErrorMessage);
    return {std::nullopt, SaveOutcome::Failed};
  }
  return {created.value, SaveOutcome::Saved};
}

bool CommitOrShowError(Editor& editor, ReplacementHandle& file) {
  if (file.Commit()) return true;
  ShowAndWait(editor, WriteErrorMessage);
  return false;
}

std::string WithDefaultExtension(std::string_view entered_name, std::string_view extension) {
  std::string name(entered_name);
  // With ".MAC", "X" becomes "X.MAC", while a typed "X." keeps its bare dot and gets no extension.
  if (name.find('.') == std::string::npos) name += extension;
  return name;
}

LoadedFile LoadWholeFile(Editor& editor, std::string_view entered_name,
                         std::span<std::uint8_t> destination, Quietness quietness) {
  HiddenCursor cursor(editor, quietness == Quietness::Normal);
  if (quietness != Quietness::Silent) ui::ClearStatusLine(editor);

  platform::DosFiles& files = editor.machine.files();
  LoadedFile loaded;
  platform::DosResult<std::uint16_t> opened =
      files.Open(FullFileName(editor, entered_name), platform::OpenMode::Read);
  if (!opened.ok()) {
    if (quietness != Quietness::Silent) ShowAndWait(editor, OpenErrorMessage);
    return loaded;
  }
  loaded.opened = true;
  FileHandle file(files, opened.value);
  for (;;) {
    const std::size_t room = destination.size() - loaded.placed;
    if (room == 0) break;
    const std::size_t piece = std::min(room, PieceBytes);
    platform::DosResult<std::uint16_t> read =
        files.Read(file.handle(), destination.subspan(loaded.placed, piece));
    if (!read.ok()) break;
    loaded.placed += read.value;
    // A file of 1030 bytes arrives as 512, 512 and 6: placed becomes 1030 but loaded_length stays
    // 1024. With 1040 bytes the last 16 count, and the next read brings 0 and ends the loop.
    if (read.value <= ShortPieceBytes) break;
    loaded.loaded_length = loaded.placed;
  }
  if (loaded.placed == destination.size()) {
    // The destination is full: one more byte tells whether the file goes on.
    std::array<std::uint8_t, 1> probe{};
    platform::DosResult<std::uint16_t> more = files.Read(file.handle(), probe);
    loaded.too_long = more.ok() && more.value > 0;
  }
  return loaded;
}

bool WriteBlockFile(Editor& editor, std::string_view entered_name,
                    std::span<const std::uint8_t> memory, std::size_t length, WrittenLength written,
                    ExistingFile existing) {
  HiddenCursor cursor(editor, true);
  ui::ClearStatusLine(editor);
  platform::DosFiles& files = editor.machine.files();
  const std::string name = FullFileName(editor, entered_name);

  const NewVersion created = CreateForWriting(editor, name, existing);
  if (!created.handle) return false;
  ReplacementHandle file(files, *created.handle);

  std::size_t total = length;
  if (written == WrittenLength::WholeBlocks)
    total = (length + PieceBytes - 1) / PieceBytes * PieceBytes;
  // A length of 700 rounds up to 1024; if memory holds only 1000 bytes, the total becomes 1000 and
  // the last block 488.
  total = std::min(total, memory.size());
  for (std::size_t at = 0; at < total; at += PieceBytes) {
    const std::span<const std::uint8_t> block =
        memory.subspan(at, std::min(PieceBytes, total - at));
    platform::DosResult<std::uint16_t> wrote = files.Write(file.handle(), block);
    // DOS reports a full disk as a successful write of fewer bytes than asked, so the count is
    // tested as well as the error.
    if (!wrote.ok() || wrote.value < block.size()) {
      file.Abandon();
      ShowAndWait(editor, wrote.ok() ? DiskFullMessage : WriteErrorMessage);
      return false;
    }
  }
  return CommitOrShowError(editor, file);
}

}  // namespace editor::ui

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// Whole files between disk and memory, 512 bytes at a time, with the status-line messages of
// every file command: the cut and screen files, the symbol file, the configuration file, fonts
// and macros.
namespace editor::ui {

class ReplacementHandle;

constexpr std::string_view OpenErrorMessage = "Erro na abertura do arquivo.   Tecle [ENTER].\a";
constexpr std::string_view OverwriteQuestion = "Arquivo ja existe. Sobrepor (S/N)?\a";
constexpr std::string_view WriteErrorMessage = "Erro na gravacao do arquivo.  Tecle [ENTER].\a";
constexpr std::string_view DiskFullMessage = "ATENCAO: Disco cheio.    [ENTER]-Continua.\a";

// The DOS name of an entered name: as typed when it holds a drive (a ":"), otherwise with the
// route in front.
std::string FullFileName(const Editor& editor, std::string_view entered_name);

// The entered name with `extension` (".MAC") appended when it holds no ".".
std::string WithDefaultExtension(std::string_view entered_name, std::string_view extension);

// Shows `message` at the left of a clear status line, so that it does not run into the
// indicator columns, and waits for a key.
void ShowAndWait(Editor& editor, std::string_view message);

enum class ExistingFile : std::uint8_t {
  Ask,      // "Arquivo ja existe. Sobrepor (S/N)?" first
  Replace,  // replaced without a question (the configuration file)
};

// How a save ended.
enum class SaveOutcome : std::uint8_t {
  Saved,
  Declined,  // the name prompt left with Esc: nothing shown
  Kept,      // "Sobrepor" answered N: the old file under the name is as it was, nothing shown
  Failed,    // an error message was shown; an old file under the name is as it was
};

// The new version of a file: its handle when it is to be written, else why not.
struct NewVersion {
  std::optional<std::uint16_t> handle;
  SaveOutcome outcome = SaveOutcome::Declined;
};

// Starts the new version of the file `name` (a full DOS name) with DosFiles::CreateReplacement:
// an existing file is replaced only after "Arquivo ja existe. Sobrepor (S/N)?" is answered S
// (when asked), and a failed create shows "Erro na gravacao do arquivo.  Tecle [ENTER].".
NewVersion CreateForWriting(Editor& editor, const std::string& name,
                            ExistingFile existing = ExistingFile::Ask);

// Commits a replacement whose bytes are all written, or shows the message its failure calls for
// ("Erro na gravacao do arquivo.  Tecle [ENTER]."); true when the new version is in place.
bool CommitOrShowError(Editor& editor, ReplacementHandle& file);

enum class Quietness : std::uint8_t {
  Normal,      // the cursor is hidden and shown again, the status line cleared, messages shown
  CursorKept,  // as Normal, but the cursor is not touched
  Silent,      // nothing on the screen: no cursor, no clearing, no message
};

struct LoadedFile {
  bool opened = false;
  // Up to the last 512-byte piece that brought more than 9 bytes: the length the file's
  // readers go by.
  std::size_t loaded_length = 0;
  std::size_t placed = 0;  // every byte put into the destination
  bool too_long = false;   // the file goes on past the destination's end: the rest is not read
};

// Reads the file named by `entered_name` into `destination` in 512-byte pieces until a piece
// brings 9 bytes or fewer, never past the destination's end. A file that cannot be opened shows
// "Erro na abertura do arquivo.   Tecle [ENTER]." and waits for a key (not when Silent).
LoadedFile LoadWholeFile(Editor& editor, std::string_view entered_name,
                         std::span<std::uint8_t> destination, Quietness quietness);

enum class WrittenLength : std::uint8_t {
  WholeBlocks,  // rounded up to 512 bytes, the last block carrying the memory after the data
  Exact,        // the length itself (macro files)
};

// Writes `length` bytes from the start of `memory` to the file named by `entered_name` in
// 512-byte blocks, never reading past the end of `memory`. An existing file is replaced only
// after "Arquivo ja existe. Sobrepor (S/N)?" is answered S (when asked); a failed create or write
// shows "Erro na gravacao do arquivo.  Tecle [ENTER]."; a full disk shows "ATENCAO: Disco
// cheio.    [ENTER]-Continua.". The file is replaced as a whole or not at all: on any failure
// the old file stays as it was. True when the file was written. The cursor is hidden meanwhile
// and the status line cleared.
bool WriteBlockFile(Editor& editor, std::string_view entered_name,
                    std::span<const std::uint8_t> memory, std::size_t length,
                    WrittenLength written = WrittenLength::WholeBlocks,
                    ExistingFile existing = ExistingFile::Ask);

}  // namespace editor::ui

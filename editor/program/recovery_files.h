#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The recovery copies on the host: where they live, how a copy carries the panel's name and
// window position, and which copies belong to editors that are gone. Host files, not DOS names:
// nothing here goes through the machine's drives.
namespace editor::program {

constexpr std::size_t RecoveryNameChars = 30;

// What a recovery copy holds beside the panel file itself.
struct RecoveryDetails {
  std::array<char, RecoveryNameChars> panel_name{};
  std::uint8_t column = 0;  // the window position
  std::uint8_t row = 0;
};

// A copy is the panel file, records and header as a save writes them, then a 64-byte trailer
// with the details; readers of panel files stop at the last row and never see it.
constexpr std::size_t RecoveryTrailerBytes = 64;
void AppendRecoveryTrailer(std::vector<std::uint8_t>& file, const RecoveryDetails& details);
// The details of a copy, and the panel file before them; nullopt when the trailer is missing.
std::optional<RecoveryDetails> ReadRecoveryTrailer(std::span<const std::uint8_t> copy);

// $XDG_STATE_HOME/mik2d, or ~/.local/state/mik2d when XDG_STATE_HOME is unset or not absolute;
// empty when neither can be found.
std::filesystem::path RecoveryFolder();

// One run's copy, "mik2d-PID-TOKEN.pnl", and the lock it holds while it runs,
// "mik2d-PID-TOKEN.lock". The token is random and the lock is created only where neither file
// exists, so a run never takes a copy another run left for its own, even when process numbers
// repeat (a container's first program is always 1, and numbers start again after a reboot).
// Copies named "mik2d-PID.pnl" by earlier versions are still found.
struct RecoveryClaim {
  std::filesystem::path copy;
  std::filesystem::path lock;
};

// Creates the folder and claims a copy name of this run: creates its lock file and takes the
// lock (an flock held until the process ends); nullopt when that cannot be done, and then no
// copies are kept. `error` says why.
std::optional<RecoveryClaim> TakeRecoveryLock(const std::filesystem::path& folder, pid_t pid,
                                              std::string& error);

// The copies whose editor no longer runs (their lock is free), the newest first; lock files of
// editors that died without a copy are removed.
std::vector<std::filesystem::path> FindInterruptedCopies(const std::filesystem::path& folder);

// Moves an interrupted copy aside as "interrompido-YYYYMMDD-HHMMSS.pnl" (its time of writing),
// never over another file, and removes its lock file. The new path, or empty on failure.
std::filesystem::path SetCopyAside(const std::filesystem::path& copy);

// Makes an interrupted copy this editor's own copy and removes the old lock file.
bool AdoptCopy(const std::filesystem::path& copy, const std::filesystem::path& own_copy);

}  // namespace editor::program

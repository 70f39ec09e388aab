#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace editor::program {

// The recovery copy this editor keeps while its drawing has changes. Off in editors made for
// tests, which never touch the host's state folder.
struct RecoveryState {
  bool enabled = false;
  bool unavailable = false;    // the program's editor could not keep a copy: said once at start
  std::filesystem::path copy;  // this run's copy, "mik2d-PID-TOKEN.pnl" in the recovery folder
  std::filesystem::path lock;  // the lock file this run holds beside it
  // The copies of editors that had ended before this run claimed its own name.
  std::vector<std::filesystem::path> interrupted;
  bool copy_written = false;   // the copy on disk is this editor's
  std::uint64_t written_checksum = 0;
  std::chrono::steady_clock::time_point written_at{};
  bool clean_exit = false;  // the exit sequence ran: nothing is kept
};

}  // namespace editor::program

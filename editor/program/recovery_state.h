#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace editor::program {

// The recovery copy this editor keeps while its drawing has changes. Off in editors made for
// tests, which never touch the host's state folder.
struct RecoveryState {
  bool enabled = false;
  std::filesystem::path copy;  // this editor's copy, "mik2d-PID.pnl" in the recovery folder
  bool copy_written = false;   // the copy on disk is this editor's
  std::uint64_t written_checksum = 0;
  std::chrono::steady_clock::time_point written_at{};
  bool clean_exit = false;  // the exit sequence ran: nothing is kept
};

}  // namespace editor::program

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// Drive letters and the host directories behind them. C: is the directory the machine was
// started in unless a setting says otherwise; host folders the programs name themselves (those
// on PATH) take free letters from Z: down (DosFiles::DosFolderName); a letter without a
// directory is a drive that is not ready.
struct DriveMap {
  std::array<std::string, 26> roots;  // host directory of A: .. Z:, empty when unmapped
  // Write-protected drives: those made for host folders, but for the one the program keeps its
  // own files in (DosFiles::AllowWrites).
  std::array<bool, 26> write_protected{};
};

// The drive that names without a drive letter and FCBs with drive byte 0 use: C:.
constexpr std::uint8_t CurrentDriveIndex = 2;

}  // namespace platform

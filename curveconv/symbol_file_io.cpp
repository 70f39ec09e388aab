/*
 * Moves the symbol file between disk and memory: reading goes through DOS handles, while replacing
 * only probes through DOS and then writes to the host path. Both close their handle before
 * returning.
 */
#include "curveconv/symbol_file_io.h"

#include <cassert>

#include "platform/host_file.h"

namespace curveconv {

FileRead ReadSymbolFile(platform::DosFiles& files, std::string_view dos_name,
                        std::span<std::uint8_t> area, std::size_t max_bytes) {
  assert(area.size() > max_bytes);
  const auto opened = files.Open(dos_name, platform::OpenMode::Read);
  if (!opened.ok()) return {ReadOutcome::NotFound, 0};
  // Asking for one byte too many reveals an oversized file: with a limit of 16384, a count of
  // 16385 means more than fits.
  const auto read = files.Read(opened.value, area.first(max_bytes + 1));
  files.Close(opened.value);
  if (!read.ok()) return {ReadOutcome::Failed, 0};
  if (read.value > max_bytes) return {ReadOutcome::TooLarge, 0};
  return {ReadOutcome::Read, read.value};
}

bool ReplaceSymbolFile(platform::DosFiles& files, std::string_view dos_name,
                       std::span<const std::uint8_t> bytes) {
  // The old file would have had to be deleted: what DOS refuses to delete is not replaced.
  const auto probe = files.Open(dos_name, platform::OpenMode::Write);
  // A missing file passes the probe, since there is nothing to protect; other errors refuse the
  // write.
  if (probe.ok()) {
    files.Close(probe.value);
  } else if (probe.error != platform::DosError::FileNotFound) {
    return false;
  }
  const auto host_path = files.HostPath(dos_name);
  if (!host_path) return false;
  return platform::WriteHostFileAtomically(*host_path, bytes, platform::IfExists::Replace).empty();
}

}  // namespace curveconv

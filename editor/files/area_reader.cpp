/*
 * Fills a caller's buffer from a DOS file and hands back the outcome as data. The entry that takes
 * a name opens the file and passes its handle to the other entry, whose loop holds the rules for
 * full areas, short reads and errors.
 */
#include "editor/files/area_reader.h"

#include <algorithm>
#include <array>

#include "editor/ui/file_handle.h"
#include "platform/dos_files.h"

namespace editor::files {
namespace {

constexpr std::size_t PieceBytes = 512;

}  // namespace

AreaRead ReadFileIntoArea(platform::DosFiles& files, std::string_view dos_name,
                          std::span<std::uint8_t> area) {
  platform::DosResult<std::uint16_t> opened = files.Open(dos_name, platform::OpenMode::Read);
  if (!opened.ok()) {
    AreaRead result;
    result.open_error = opened.error;
    return result;
  }
  ui::FileHandle file(files, opened.value);
  return ReadOpenFileIntoArea(files, file.handle(), area);
}

AreaRead ReadOpenFileIntoArea(platform::DosFiles& files, std::uint16_t handle,
                              std::span<std::uint8_t> area) {
  AreaRead result;
  for (;;) {
    const std::size_t room = area.size() - result.bytes;
    if (room == 0) {
      // The area is full: one more byte tells whether the file goes on.
      std::array<std::uint8_t, 1> probe{};
      platform::DosResult<std::uint16_t> more = files.Read(handle, probe);
      result.too_long = more.ok() && more.value > 0;
      return result;
    }
    // With a 1,500-byte area the pieces are 512, 512 and 476 bytes; the next pass finds no room
    // and probes.
    const std::size_t piece = std::min(room, PieceBytes);
    platform::DosResult<std::uint16_t> read = files.Read(handle, area.subspan(result.bytes, piece));
    if (!read.ok()) {
      result.read_error = read.error;
      return result;
    }
    result.bytes += read.value;
    // A short read marks the end of the file, so no probe is needed.
    if (read.value < piece) return result;
  }
}

}  // namespace editor::files

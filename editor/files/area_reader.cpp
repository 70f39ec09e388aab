#include "editor/files/area_reader.h"

#include <algorithm>
#include <array>

#include "platform/dos_files.h"

namespace editor::files {
namespace {

constexpr std::size_t PieceBytes = 512;

// Closes the handle however the read ends, a restart unwinding through it included.
class OpenHandle {
 public:
  OpenHandle(platform::DosFiles& files, std::uint16_t handle) : files_(files), handle_(handle) {}
  ~OpenHandle() { files_.Close(handle_); }
  OpenHandle(const OpenHandle&) = delete;
  OpenHandle& operator=(const OpenHandle&) = delete;
  std::uint16_t handle() const { return handle_; }

 private:
  platform::DosFiles& files_;
  std::uint16_t handle_;
};

}  // namespace

AreaRead ReadFileIntoArea(platform::DosFiles& files, std::string_view dos_name,
                          std::span<std::uint8_t> area) {
  AreaRead result;
  platform::DosResult<std::uint16_t> opened = files.Open(dos_name, platform::OpenMode::Read);
  if (!opened.ok()) {
    result.open_error = opened.error;
    return result;
  }
  OpenHandle file(files, opened.value);
  for (;;) {
    const std::size_t room = area.size() - result.bytes;
    if (room == 0) {
      // The area is full: one more byte tells whether the file goes on.
      std::array<std::uint8_t, 1> probe{};
      platform::DosResult<std::uint16_t> more = files.Read(file.handle(), probe);
      result.too_long = more.ok() && more.value > 0;
      return result;
    }
    const std::size_t piece = std::min(room, PieceBytes);
    platform::DosResult<std::uint16_t> read =
        files.Read(file.handle(), area.subspan(result.bytes, piece));
    if (!read.ok()) {
      result.read_error = read.error;
      return result;
    }
    result.bytes += read.value;
    if (read.value < piece) return result;
  }
}

}  // namespace editor::files

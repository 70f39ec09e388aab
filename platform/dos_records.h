#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

// Byte layouts that DOS shares with programs: the find result at the disk transfer address and
// the file control block, and the packed date and time of directory entries.
namespace platform {

// The 43-byte result of find first / find next. DOS keeps its search state in the first 21
// bytes; this machine keeps there the search slot and the position in its listing.
namespace find_result {
constexpr std::size_t Bytes = 43;
constexpr std::size_t Drive = 0x00;            // byte: drive of the search, 1 = A:
constexpr std::size_t Template = 0x01;         // 11 bytes: the pattern in FCB form
constexpr std::size_t SearchAttribute = 0x0C;  // byte
constexpr std::size_t NextEntry = 0x0D;        // word: position of the next entry in the listing
constexpr std::size_t Slot = 0x0F;             // word: the search's slot in the program's table
constexpr std::size_t Serial = 0x11;           // dword: tells a live search from a stale one
constexpr std::size_t Attribute = 0x15;        // byte
constexpr std::size_t Time = 0x16;             // word, packed
constexpr std::size_t Date = 0x18;             // word, packed
constexpr std::size_t Size = 0x1A;             // dword
constexpr std::size_t Name = 0x1E;             // 13 bytes: upper-case name, NUL-terminated
constexpr std::size_t NameBytes = 13;
}  // namespace find_result

// The 37-byte file control block. The reserved bytes 18h..1Fh tie it to the program's table of
// open FCB files.
namespace fcb {
constexpr std::size_t Bytes = 0x25;
constexpr std::size_t Drive = 0x00;  // byte: 0 = current drive, 1 = A:
constexpr std::size_t Name = 0x01;   // 8 + 3 bytes, blank-padded
constexpr std::size_t NameBytes = 11;
constexpr std::size_t CurrentBlock = 0x0C;   // word: block of 128 records
constexpr std::size_t RecordSize = 0x0E;     // word
constexpr std::size_t FileSize = 0x10;       // dword
constexpr std::size_t Date = 0x14;           // word, packed
constexpr std::size_t Time = 0x16;           // word, packed
constexpr std::size_t Slot = 0x18;           // word: the file's slot in the program's table
constexpr std::size_t Serial = 0x1A;         // dword: tells a live FCB file from a stale one
constexpr std::size_t CurrentRecord = 0x20;  // byte: record within the current block
constexpr std::uint16_t DefaultRecordSize = 128;
constexpr std::uint16_t RecordsPerBlock = 128;
}  // namespace fcb

// Date and time as DOS packs them: date = (year - 1980) << 9 | month << 5 | day,
// time = hour << 11 | minute << 5 | second / 2.
struct DosStamp {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
};

// Packs a broken-down time; years outside 1980..2107 are held at the nearest end of the range.
DosStamp PackDosStamp(const std::tm& local);

// The stamp of a host modification time, in the local time zone as DOS clocks keep it.
DosStamp DosStampOf(std::time_t host_time);

}  // namespace platform

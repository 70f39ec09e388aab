#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace capture {

// A capture file is the screen file layout: the adapter's memory from offset 0 in 129 records
// of 128 bytes, 16,512 bytes (the last record lies past the 16,384 bytes of the picture).
constexpr std::uint16_t CaptureRecordBytes = 128;
constexpr std::uint16_t CaptureRecords = 129;
constexpr std::size_t CaptureFileBytes = std::size_t{CaptureRecordBytes} * CaptureRecords;

// Capture files are MIKCOP_A.TEL .. MIKCOP_Y.TEL; Z is never used.
constexpr char FirstCaptureLetter = 'A';
constexpr char LastCaptureLetter = 'Y';

// The letter after `letter`: A..Y in turn, then A again.
char NextCaptureLetter(char letter);

// The blank-padded 8 + 3 name field of a file control block for MIKCOP_x.TEL.
std::array<std::uint8_t, 11> CaptureFcbName(char letter);

}  // namespace capture

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/symbol_record.h"

namespace editor {
struct Editor;
}

// The editor's side of the curve generator: the areas it shares with MIK21.OVL in its own
// program block, and one run of the generator over them.
namespace editor::symbols {

// The working record holds up to 200 points and the separator F5 may add after them.
constexpr std::size_t WorkingEntryCapacity = 201;
constexpr std::size_t WorkingRecordBytes =
    formats::SymbolRecordBytes(WorkingEntryCapacity) + formats::SymbolEndMarkerBytes;
constexpr std::size_t MessageBufferBytes = 50;

// Offsets in the program block (the block at the PSP): the used count, the working record
// right after it (the generator finds the count as the word before the record) and the
// message buffer.
constexpr std::uint16_t UsedCountWordOffset = 0x0200;
constexpr std::uint16_t WorkingRecordOffset = UsedCountWordOffset + 2;
constexpr std::uint16_t MessageBufferOffset = 0x0560;
static_assert(WorkingRecordOffset + WorkingRecordBytes <= MessageBufferOffset);

// The working record in machine memory.
std::span<std::uint8_t> WorkingRecord(Editor& editor);

// The generator's command tail: the length byte 35, then the six numbers as five digits each,
// blank separated (the working record's offset and segment, the used count, the points area's
// segment, the message buffer's offset and segment), a line feed and the closing CR.
std::array<std::uint8_t, 38> CurveGeneratorTail(
    std::uint16_t record_offset, std::uint16_t record_segment, std::uint16_t used_count,
    std::uint16_t points_segment, std::uint16_t message_offset, std::uint16_t message_segment);

enum class GeneratorResult : std::uint8_t { Stored = 0, Refused = 1 };

// Sets the working record's entry count to `entries`, ends it with "____" and runs MIK21.OVL
// from the home directory on it. Stored: the generator appended the finished record to the
// library and raised the used count. Refused: its message, or "Nao encontrado MIK21.OVL.  Tecle
// [ENTER]." when it did not answer, was shown on the status line over the saved screen until a
// key was read.
GeneratorResult RunCurveGenerator(Editor& editor, std::uint16_t entries);

}  // namespace editor::symbols

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "formats/symbol_record.h"
#include "platform/dos_arena.h"
#include "platform/real_memory.h"

// The converter's memory in the machine, laid out as the editor's so that the curve generator
// reaches it the same way: in the program's own block the output used count with the working
// record right after it (the generator finds the count as the word before the record) and the
// message buffer; the input and output areas in blocks of their own.
namespace curveconv {

// The program keeps 65,536 bytes for itself.
constexpr std::uint16_t ProgramParagraphs = 0x1000;
// The most a symbol file holds, and the size of the output area the generator fills.
constexpr std::size_t AreaBytes = 16384;
constexpr std::uint16_t OutputAreaParagraphs = AreaBytes / 16;
// One paragraph more for the input: a full file still has room for the "_" marks behind it.
constexpr std::uint16_t InputAreaParagraphs = AreaBytes / 16 + 1;
constexpr std::size_t InputAreaBytes = std::size_t{InputAreaParagraphs} * 16;
// The largest record an area can hold, and the four "_" bytes after its last entry.
constexpr std::size_t WorkingRecordBytes = AreaBytes + formats::SymbolEndMarkerBytes;
constexpr std::size_t MessageBufferBytes = 50;

// Offsets in the program's block; the PSP takes its first 256 bytes.
constexpr std::uint16_t UsedCountOffset = 0x0100;
constexpr std::uint16_t WorkingRecordOffset = UsedCountOffset + 2;
constexpr std::uint16_t MessageBufferOffset = WorkingRecordOffset + WorkingRecordBytes;
static_assert(MessageBufferOffset + MessageBufferBytes <= std::size_t{ProgramParagraphs} * 16);

struct ConverterMemory {
  std::uint16_t program_segment = 0;
  std::uint16_t input_segment = 0;
  std::uint16_t output_segment = 0;

  platform::SegOff UsedCount() const { return {program_segment, UsedCountOffset}; }
  platform::SegOff WorkingRecord() const { return {program_segment, WorkingRecordOffset}; }
  platform::SegOff MessageBuffer() const { return {program_segment, MessageBufferOffset}; }
  platform::SegOff InputArea() const { return {input_segment, 0}; }
  platform::SegOff OutputArea() const { return {output_segment, 0}; }
};

// Sets the program's block (it starts at its PSP) to 65,536 bytes, obtains the input and output
// areas and writes the working record's fixed marker "__". Nullopt when DOS refuses any of it.
std::optional<ConverterMemory> SetUpConverterMemory(platform::RealMemory& memory,
                                                    platform::DosArena& arena,
                                                    std::uint16_t psp_segment);

}  // namespace curveconv

/*
 * Validates the caller's addresses, bounds the output to its DOS block, has BuildStoredRecord do
 * the work and turns its result into a reply in the caller's memory. The message address is tested
 * first because every refusal is written there. The used count is raised only once the whole
 * record is stored, so a run that ends early leaves it unchanged even if part of a record was
 * already written.
 */
#include "curvegen/generate_symbol.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "curvegen/messages.h"
#include "curvegen/record_builder.h"

namespace curvegen {
namespace {

void WriteMessage(platform::RealMemory& memory, platform::SegOff buffer, std::string_view text) {
  std::span<std::uint8_t> bytes = memory.From(buffer);
  bytes = bytes.first(std::min(bytes.size(), MessageBytes));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = i < text.size() ? text[i] : ' ';
    // Index 39 takes the bell whatever the text holds: the 37 characters of MemoryMessage are
    // followed by blanks at 37 and 38, then the bell.
    if (i == MessageTextBytes) c = MessageBell;
    bytes[i] = static_cast<std::uint8_t>(c);
  }
}

// The bytes from the output address to the end of its DOS block.
std::span<std::uint8_t> OutputRoom(platform::RealMemory& memory, const platform::DosArena& arena,
                                   platform::SegOff output) {
  const std::uint32_t start = output.Linear();
  auto block = arena.BlockContaining(start);
  // With an empty span the builder cannot store even the first header byte, so no record is
  // counted.
  if (!block) return {};
  return memory.From(start).first(block->EndLinear() - start);
}

}  // namespace

GeneratorEnd GenerateSymbol(platform::RealMemory& memory, const platform::DosArena& arena,
                            const CurveAddresses& addresses) {
  if (addresses.message.IsNull()) return GeneratorEnd::Silent;
  // The used count is the word just before the working record, in the same segment.
  const platform::SegOff used_count{addresses.input.segment,
                                    static_cast<std::uint16_t>(addresses.input.offset - 2)};
  if (addresses.input.IsNull() || used_count.IsNull() || addresses.output.IsNull()) {
    WriteMessage(memory, addresses.message, MemoryMessage);
    return GeneratorEnd::Refused;
  }

  const BuildResult result =
      BuildStoredRecord(memory.From(addresses.input), OutputRoom(memory, arena, addresses.output));
  switch (result.end) {
    case BuildEnd::Stored:
      // A record of 3 entries adds 28 + 3 x 4 = 40; MaxOutputBytes keeps the amount added within
      // 16 bits.
      memory.Write16(used_count,
                     static_cast<std::uint16_t>(memory.Read16(used_count) + result.record_bytes));
      memory.Write8(addresses.message, static_cast<std::uint8_t>(SuccessMark));
      return GeneratorEnd::Stored;
    case BuildEnd::Message:
      WriteMessage(memory, addresses.message, result.message);
      return GeneratorEnd::Refused;
    case BuildEnd::Silent:
      return GeneratorEnd::Silent;
    case BuildEnd::Estima:
      return GeneratorEnd::PrintEstima;
  }
  return GeneratorEnd::Silent;
}

}  // namespace curvegen

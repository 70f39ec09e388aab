/*
 * Lays out the converter's memory by resizing the program's block and then allocating the two file
 * areas; the first refusal ends the setup with nullopt.
 */
#include "curveconv/converter_memory.h"

namespace curveconv {

std::optional<ConverterMemory> SetUpConverterMemory(platform::RealMemory& memory,
                                                    platform::DosArena& arena,
                                                    std::uint16_t psp_segment) {
  if (arena.Resize(psp_segment, ProgramParagraphs).error != platform::DosError::None) {
    return std::nullopt;
  }
  const auto input = arena.Allocate(InputAreaParagraphs, psp_segment);
  if (input.error != platform::DosError::None) return std::nullopt;
  const auto output = arena.Allocate(OutputAreaParagraphs, psp_segment);
  if (output.error != platform::DosError::None) return std::nullopt;

  const ConverterMemory layout{psp_segment, input.segment, output.segment};
  // ExtractRecord copies in behind these two bytes and leaves them alone, so writing them once
  // serves every record.
  auto marker = memory.Span(layout.WorkingRecord(), 2);
  marker[0] = formats::SymbolMarkerByte;
  marker[1] = formats::SymbolMarkerByte;
  return layout;
}

}  // namespace curveconv

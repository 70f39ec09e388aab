#pragma once

#include <cstddef>
#include <string_view>

// The answers the curve generator leaves in its caller's message buffer. A message takes exactly
// MessageBytes: the text padded with blanks to 39 characters, then a bell; the caller's "$" fill
// behind it ends the text for the DOS print service. Success is a single blank in the first byte.
namespace curvegen {

constexpr std::size_t MessageBytes = 40;
constexpr std::size_t MessageTextBytes = MessageBytes - 1;
constexpr char MessageBell = 0x07;
constexpr char SuccessMark = ' ';

constexpr std::string_view MemoryMessage = "E00:Alocacao de memoria. Tecle ENTER.";
constexpr std::string_view SegmentationMessage = "E01:Segmentacao incorreta.Tecle ENTER.";
constexpr std::string_view OutOfAreaMessage = "Curva extrapola a area de video.[ENTER]";
// Ours: the finished record would run past the end of the caller's output block.
constexpr std::string_view AreaFullMessage = "E02:Area de simbolos cheia.Tecle ENTER.";
// Ours: a segment holds more points than the working arrays.
constexpr std::string_view SegmentTooLongMessage = "E03:Segmento muito longo. Tecle ENTER.";

static_assert(MemoryMessage.size() <= MessageTextBytes);
static_assert(SegmentationMessage.size() <= MessageTextBytes);
static_assert(OutOfAreaMessage.size() <= MessageTextBytes);
static_assert(AreaFullMessage.size() <= MessageTextBytes);
static_assert(SegmentTooLongMessage.size() <= MessageTextBytes);

}  // namespace curvegen

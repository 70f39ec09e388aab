#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace data {

// Writes `bytes` as the body of a C++ array initialiser: `per_line` hexadecimal literals per
// line, each line indented by four spaces and ended by a comma.
void WriteByteArrayBody(std::ostream& out, std::span<const std::uint8_t> bytes, int per_line);

}  // namespace data

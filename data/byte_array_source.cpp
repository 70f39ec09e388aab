/*
 * Formats bytes as hexadecimal text by looking up a digit for each half of a byte, leaving the
 * stream's own number format untouched.
 */
#include "data/byte_array_source.h"

namespace data {

void WriteByteArrayBody(std::ostream& out, std::span<const std::uint8_t> bytes, int per_line) {
  constexpr char Hex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bool first_on_line = i % static_cast<std::size_t>(per_line) == 0;
    // The final byte also ends its line when that line is short.
    bool last_on_line = (i + 1) % static_cast<std::size_t>(per_line) == 0 || i + 1 == bytes.size();
    out << (first_on_line ? "    " : " ") << "0x" << Hex[bytes[i] >> 4] << Hex[bytes[i] & 15] << ','
        << (last_on_line ? "\n" : "");
  }
}

}  // namespace data

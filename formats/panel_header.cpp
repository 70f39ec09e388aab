/*
 * Fills in, recognises and prints the fixed-offset fields of a panel header. ResetHeaderFields
 * rewrites the meaningful bytes and leaves the reserved tail alone, which lets BlankPanelHeader
 * build on it from a zeroed array. HeaderText works on a header that is already held and does not
 * check its signature.
 */
#include "formats/panel_header.h"

#include <algorithm>
#include <cstdio>

namespace formats {

namespace {

std::string FieldText(const PanelHeader& header, std::size_t offset, std::size_t length) {
  std::size_t end = offset + length;
  // Only trailing spaces are dropped: a field of "A", NUL and spaces prints as A\x00.
  while (end > offset && header[end - 1] == ' ') {
    --end;
  }
  std::string text;
  for (std::size_t i = offset; i < end; ++i) {
    const std::uint8_t byte = header[i];
    if (byte >= 0x20 && byte < 0x7F) {
      text += static_cast<char>(byte);
    } else {
      // Room for the backslash, the x, two hex digits and the terminating NUL.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text;
}

}  // namespace

void ResetHeaderFields(PanelHeader& header) {
  std::copy(PanelSignature.begin(), PanelSignature.end(), header.begin());
  // Blanks bytes 5 to 34, including the gaps between the fields. It must come before the two
  // digits are set, and it supplies the space that follows each of them.
  std::fill(header.begin() + header_field::NextPanel, header.begin() + header_field::WidthCode,
            ' ');
  header[header_field::Mx] = '1';
  header[header_field::My] = '1';
  header[header_field::WidthCode] = 0x00;
  header[header_field::PrintSide] = 'N';
}

PanelHeader BlankPanelHeader() {
  PanelHeader header{};
  ResetHeaderFields(header);
  return header;
}

bool HasPanelSignature(std::span<const std::uint8_t> bytes) {
  // The size test comes first so that the comparison cannot read past the end of a short input.
  return bytes.size() >= PanelSignature.size() &&
         std::equal(PanelSignature.begin(), PanelSignature.end(), bytes.begin());
}

PanelHeaderText HeaderText(const PanelHeader& header) {
  PanelHeaderText text;
  const std::uint8_t first = header[header_field::NextPanel];
  // A NUL here would otherwise be printed as \x00; the other fields have no such test and show
  // their NULs.
  if (first != ' ' && first != 0x00) {
    text.next_panel = FieldText(header, header_field::NextPanel, header_field::NameBytes);
  }
  text.configuration = FieldText(header, header_field::Configuration, header_field::NameBytes);
  text.mx = FieldText(header, header_field::Mx, header_field::MagnificationBytes);
  text.my = FieldText(header, header_field::My, header_field::MagnificationBytes);
  return text;
}

}  // namespace formats

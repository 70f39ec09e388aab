#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/panel_header.h"

namespace editor::files {

using HeaderName = std::array<char, formats::header_field::NameBytes>;
using MagnificationText = std::array<char, formats::header_field::MagnificationBytes>;

constexpr HeaderName BlankHeaderName() {
  HeaderName name{};
  name.fill(' ');
  return name;
}

// The five values of the FORMATAR dialog, which the panel header carries: the printing dialog
// edits them, the panel header exchange copies them from and into the header.
struct FormattingFields {
  HeaderName configuration = BlankHeaderName();  // "Nome Config"
  char print_side = 'N';                         // "Imp. Lado": "S" sideways, "N" upright
  MagnificationText mx = {'1', ' '};             // "MX", 1..20
  MagnificationText my = {'1', ' '};             // "MY", 1..40
  HeaderName next_panel = BlankHeaderName();     // "Proximo PNL"
  // MX and MY as numbers: what the last parse of the texts accepted.
  std::uint8_t mx_value = 1;
  std::uint8_t my_value = 1;
};

constexpr std::size_t SymbolFileNameChars = 24;

// The disk side of the editor: the FORMATAR values, the two full-name buffers and the name
// the symbol library was last read under.
struct DiskState {
  FormattingFields formatting;
  // Built by FullReadName and FullWriteName: separate, so that one can be built while the other
  // is still in use.
  std::string full_read_name;
  std::string full_write_name;
  std::array<char, SymbolFileNameChars> symbol_file_name = [] {
    std::array<char, SymbolFileNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();
};

}  // namespace editor::files

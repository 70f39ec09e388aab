#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "formats/panel_header.h"

// The first panel as the program's command tail names it.
namespace batchlister {

// The command-tail area at PSP:80h: the length byte, then up to 127 bytes. DOS keeps at most
// 126 characters of text there, with the CR after them.
constexpr std::size_t TailAreaBytes = 128;
constexpr std::size_t MaxTailCharacters = 126;

// Where the first panel lies: the directory every panel of the chain is opened in, and the
// name as a panel header keeps its next panel.
struct FirstPanel {
  bool present = false;          // false when the tail's name has fewer than 2 characters
  std::string directory_prefix;  // up to and including the last "\", "/" or ":"; no spaces
  std::array<std::uint8_t, formats::header_field::NameBytes> name{};  // NUL-padded, no spaces
};

// Reads the tail area (the length byte n, a blank, the full panel name, then LF or CR). The
// last separator is looked for from the tail position n backwards; the name after it is taken
// up to LF, CR or its twelfth character, spaces dropped. A length above 126 counts as 126.
FirstPanel ReadCommandTail(std::span<const std::uint8_t> tail_area);

}  // namespace batchlister

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The batch lister's text screen: 80 x 25 character and attribute pairs, as text memory at
// B800:0000 holds them, and the page template every page starts from.
namespace batchlister {

constexpr std::size_t TextColumns = 80;
constexpr std::size_t TextRows = 25;
using TextScreen = std::array<std::uint8_t, TextColumns * TextRows * 2>;

constexpr std::uint8_t NormalAttribute = 0x07;  // light grey on black
constexpr std::uint8_t BarAttribute = 0x17;     // white on blue
// The maker's line and the key line are white on blue up to this column.
constexpr std::size_t BarColumns = 77;

// The byte offset of a cell's character; its attribute follows it.
constexpr std::size_t CellOffset(std::size_t row, std::size_t column) {
  return (row * TextColumns + column) * 2;
}

// The empty page: the maker's line with "Pag-  /  " at columns 68..76, the two bordered tables
// with their headings and 19 empty entry lines each, and the key line.
const TextScreen& PageTemplate();

}  // namespace batchlister

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "batchlister/command_tail.h"
#include "formats/panel_header.h"
#include "platform/dos_files.h"

// The chain of panels a batch print follows, read from the panel headers.
namespace batchlister {

constexpr std::size_t MaxEntries = 200;
constexpr std::size_t NameBytes = formats::header_field::NameBytes;
constexpr std::size_t MagnificationBytes = formats::header_field::MagnificationBytes;

// One listed panel, 28 bytes of text as the header holds them.
struct ListEntry {
  std::array<std::uint8_t, NameBytes> panel_name{};  // the file name with extension, NUL-padded
  std::array<std::uint8_t, NameBytes> configuration{};
  std::array<std::uint8_t, MagnificationBytes> mx{};
  std::array<std::uint8_t, MagnificationBytes> my{};
};

// The entries in chain order; the first `count` are in use.
struct ChainList {
  std::array<ListEntry, MaxEntries> entries{};
  std::size_t count = 0;
};

// Gives a 12-byte panel name without a "." in its first eight characters (up to its first
// space or NUL) the extension ".PNL", written where that search stopped.
void AddPanelExtension(std::span<std::uint8_t, NameBytes> name);

// Follows the chain from the first panel: each name gets its extension, is opened in the
// first panel's directory and its 121-byte header gives the entry and the next name. The list
// ends at a blank next name, at a file that does not open or is shorter than a header, or at
// 200 entries. Files are only read.
ChainList BuildChainList(platform::DosFiles& files, const FirstPanel& first);

}  // namespace batchlister

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/mikprint/printed_paper.h"
#include "tools/pages/paper.h"

// A printer stream as a dot-matrix printer (ESC/P bit images, line spacing, page length) and a
// LaserJet (PCL raster graphics) would put it on paper. Pure: bytes in, paper out.
namespace tools::mikprint {

// A printer configuration's view of the stream: every 8-pin bit image prints at HP dots per
// inch across with its pins 1/VP inch apart, and the configuration's own DH (graphics), DV
// (graphics line spacing: eight pins) and NR (normal spacing: 1/6 inch) sequences are known
// whatever their bytes.
struct ConfigurationCommands {
  int hp = 120;
  int vp = 72;
  std::vector<std::uint8_t> dh;
  std::vector<std::uint8_t> dv;
  std::vector<std::uint8_t> nr;
};

struct InterpreterSettings {
  std::optional<ConfigurationCommands> configuration;
  // Sheets of this size: pages are this wide and, unless the stream sets a page length, this
  // long. Without it the paper is continuous and as wide as the widest printed line.
  std::optional<pages::PaperSize> sheet;
  // Whether `sheet` is only the paper taken when nobody chose one, so a page size the stream
  // sets (ESC&l#A) takes its place; otherwise `sheet` is the paper loaded, whatever the stream
  // asks.
  bool stream_chooses_sheet = false;
  // Called as each page ends, with the paper read so far and the page's index. When set, the
  // runs that end above the next page are dropped after the call, so a long stream holds only
  // the dots of the page it is on.
  std::function<void(const PrintedPaper& paper, std::size_t page)> page_ended;
};

// What the stream held that does not reach the paper, for one warning.
struct SkippedInput {
  int unknown_sequences = 0;  // escape sequences and text bytes that print nothing here
  std::size_t first_offset = 0;
  std::string first;              // the first of them, for people: "ESC 'x'"
  bool too_many_pages = false;    // pages past MaxPages were dropped
  bool cut = false;               // dots beyond MaxPageInches were dropped
  bool wider_than_sheet = false;  // dots beyond the sheet's right edge
};

struct InterpretedStream {
  PrintedPaper paper;
  SkippedInput skipped;
};

// Bounds that keep any input's pictures finite.
constexpr int MaxPages = 1000;
constexpr int MaxPageInches = 100;  // a longer page is cut there, a wider line dropped there

// Interprets the whole stream. A stream that ends in the middle of a command ends there; its
// end cuts a last page only when that page holds dots.
InterpretedStream InterpretPrinterStream(std::span<const std::uint8_t> bytes,
                                         const InterpreterSettings& settings);

}  // namespace tools::mikprint

#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "formats/panel_layout.h"
#include "formats/print_parameters.h"

// The printer byte streams of a panel print, built from the panel bytes alone: dot-matrix
// bit-image lines with the configuration's escape sequences, upright or sideways, and LaserJet
// PCL raster rows. What the user sees and types while it runs comes in through PrintIo.
namespace editor::printing {

enum class PrintMode : std::uint8_t { SinglePanel, Batch };
enum class PrintResult : std::uint8_t { Completed, Cancelled };

// One print of the panel.
struct PrintJob {
  formats::PrintParameters parameters;
  PrintMode mode = PrintMode::SinglePanel;
  bool skip_page = false;  // Salta Pg "S": a form feed first
  bool bold = false;       // Negrito "S": every line struck twice
  bool sideways = false;   // Imp. Lado "S"
  int width_px = 960;      // the panel format's pixels per row
  std::size_t row_bytes = 120;
};

// The print's ways out to the printer and the user.
struct PrintIo {
  std::function<void(std::uint8_t)> send;  // one byte to the printer
  // True when the user asked to cancel (Esc waiting); other waiting keys are dropped.
  std::function<bool()> cancel_requested;
  // Single-panel mode, between strips: true to print the rest of the panel.
  std::function<bool()> print_rest;
  // Single-panel mode: the cancel hint goes on the status line.
  std::function<void()> show_cancel_hint;
};

// The buffer that one printed line or raster row is built in: one byte per printer column.
// Dot-matrix lines never pass NP bytes (at most 9999) and laser rows 200 x 20 bytes.
constexpr std::size_t PrintLineBytes = 16000;

// Prints the panel on a dot-matrix printer: the form feed (batch mode or Salta Pg), the DV
// bytes, the strips upright or sideways, and the closing LF, CR and NR bytes, sent even after a
// cancel. A strip that cannot hold one panel byte (NP below 8 x MX, or NP 0) ends the print.
PrintResult PrintDotMatrix(formats::ConstPanelBlocks panel, const PrintJob& job,
                           std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io);

// Prints the panel on a LaserJet at 100, 150 or 300 dots per inch by MX and MY: the reset and
// raster set-up, every panel row MY times as a raster row, and a closing form feed, sent even
// after a cancel. Rows of 1000 bytes or more carry their count in as many digits as it needs.
PrintResult PrintLaser(formats::ConstPanelBlocks panel, const PrintJob& job,
                       std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io);

}  // namespace editor::printing

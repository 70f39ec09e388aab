/*
 * Turns the panel's rows of pixel bytes into printer commands, sent byte by byte through PrintIo.
 * The dot-matrix path cuts the panel into strips of at most NP printer columns, builds each line
 * in the caller's buffer and passes it to EmitLine; between strips NextStrip decides whether to go
 * on. The laser path needs no strips and sends each panel row as raster data. Nothing is kept
 * between calls, and a cancel inside a strip or row loop travels back as a result, so that the
 * entry functions can still send their closing bytes.
 */
#include "editor/printing/print_stream.h"

#include <algorithm>
#include <array>
#include <string>

namespace editor::printing {
namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t FormFeed = 0x0C;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr int PinsPerLine = 8;

void Send(const PrintIo& io, std::span<const std::uint8_t> bytes) {
  for (std::uint8_t byte : bytes) io.send(byte);
}

// One bit-image line: the graphics command and the count of the line up to its last inked
// column, then those columns; nothing for a blank line.
void SendGraphics(const PrintJob& job, std::span<const std::uint8_t> columns, const PrintIo& io) {
  if (columns.empty()) return;
  Send(io, std::span(job.parameters.dh).first(job.parameters.dh_length));
  // The count goes low byte first: 960 columns are sent as C0 03 (hex).
  io.send(static_cast<std::uint8_t>(columns.size() & 0xFF));
  io.send(static_cast<std::uint8_t>(columns.size() >> 8));
  Send(io, columns);
}

// Emits the first `length` bytes of the buffer as one printed line, struck twice when bold.
void EmitLine(const PrintJob& job, std::span<const std::uint8_t> buffer, const PrintIo& io) {
  // Searching from the back finds the last inked column: 0, 5, 0, 0 gives two columns. In a blank
  // line the search reaches rend, the length is 0 and SendGraphics sends nothing, but the line
  // feed still goes out.
  const auto last = std::find_if(buffer.rbegin(), buffer.rend(), [](std::uint8_t b) { return b; });
  const std::span<const std::uint8_t> columns = buffer.first(buffer.rend() - last);
  SendGraphics(job, columns, io);
  if (job.bold) {
    // A carriage return without a line feed brings the head back, so the second strike lands on
    // the first.
    io.send(CarriageReturn);
    SendGraphics(job, columns, io);
    Send(io, job.parameters.dv);
  }
  io.send(LineFeed);
  io.send(CarriageReturn);
}

enum class StripEnd : std::uint8_t { Done, Cancelled };

// One upright strip: panel byte columns `first` .. `first` + `bytes` - 1 over all 768 rows,
// each row MY pin rows, each pixel MX printer columns.
StripEnd UprightStrip(formats::ConstPanelBlocks panel, const PrintJob& job, std::size_t first,
                      std::size_t bytes, std::span<std::uint8_t, PrintLineBytes> line,
                      const PrintIo& io) {
  const int mx = job.parameters.mx;
  const std::span<std::uint8_t> buffer = line.first(bytes * 8 * mx);
  std::fill(buffer.begin(), buffer.end(), 0);
  // Counts pin rows across panel rows, so the repeats of one row may fall on two printed lines.
  // The 768 rows times MY always divide by 8, so the last line is complete and no ink is left in
  // the buffer at the end.
  int pin = 0;
  for (int y = 0; y < formats::PanelRows; ++y) {
    const std::span<const std::uint8_t> row = panel.Row(y).subspan(first, bytes);
    for (int repeat = 0; repeat < job.parameters.my; ++repeat) {
      const auto pin_bit = static_cast<std::uint8_t>(0x80 >> pin);
      for (std::size_t b = 0; b < bytes; ++b) {
        if (row[b] == 0) continue;
        for (int pixel = 0; pixel < 8; ++pixel) {
          if ((row[b] & (0x80 >> pixel)) == 0) continue;
          // For byte 1, pixel 2 and MX 3 this is (8 + 2) * 3 = 30, so columns 30 to 32 get the
          // pin's bit. OR keeps the pins set by earlier rows.
          const std::size_t at = (b * 8 + static_cast<std::size_t>(pixel)) * mx;
          for (int k = 0; k < mx; ++k) buffer[at + k] |= pin_bit;
        }
      }
      if (++pin < PinsPerLine) continue;
      EmitLine(job, buffer, io);
      std::fill(buffer.begin(), buffer.end(), 0);
      pin = 0;
      if (io.cancel_requested()) return StripEnd::Cancelled;
    }
  }
  return StripEnd::Done;
}

// One sideways strip: `rows` panel rows from `start` upward; printed line c holds byte column
// c of each of those rows, the row at `start` in its first printer column.
StripEnd SidewaysStrip(formats::ConstPanelBlocks panel, const PrintJob& job, int start, int rows,
                       std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io) {
  const std::span<std::uint8_t> buffer = line.first(static_cast<std::size_t>(rows));
  for (std::size_t c = 0; c < job.row_bytes; ++c) {
    // A panel byte serves unchanged as a column of eight pins, so MX and MY play no part in
    // sideways printing.
    for (int i = 0; i < rows; ++i) buffer[i] = panel.Row(start - i)[c];
    if (io.cancel_requested()) return StripEnd::Cancelled;
    EmitLine(job, buffer, io);
  }
  return StripEnd::Done;
}

// Between strips: the question in single-panel mode, then a form feed and the hint again.
bool NextStrip(const PrintJob& job, const PrintIo& io) {
  // Declining the rest makes the callers return Completed, not Cancelled. Batch mode never calls
  // print_rest.
  if (job.mode == PrintMode::SinglePanel && !io.print_rest()) return false;
  io.send(FormFeed);
  // The question took the hint's place on the status line.
  if (job.mode == PrintMode::SinglePanel) io.show_cancel_hint();
  return true;
}

PrintResult PrintUpright(formats::ConstPanelBlocks panel, const PrintJob& job,
                         std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io) {
  const std::uint32_t dots_per_byte = 8u * job.parameters.mx;
  std::uint32_t remaining = static_cast<std::uint32_t>(job.width_px) * job.parameters.mx;
  std::size_t first = 0;
  while (remaining > 0) {
    const std::uint32_t dots = std::min<std::uint32_t>(remaining, job.parameters.np);
    // Strips hold whole panel bytes. With 960 pixels, MX 2 and NP 1000, the first takes 1000 / 16
    // = 62 bytes (992 dots) and the second the other 58.
    const std::size_t bytes = dots / dots_per_byte;
    // Without this exit, remaining would never shrink and the loop would not end.
    if (bytes == 0) return PrintResult::Completed;
    if (UprightStrip(panel, job, first, bytes, line, io) == StripEnd::Cancelled)
      return PrintResult::Cancelled;
    first += bytes;
    remaining -= static_cast<std::uint32_t>(bytes) * dots_per_byte;
    if (remaining > 0 && !NextStrip(job, io)) return PrintResult::Completed;
  }
  return PrintResult::Completed;
}

PrintResult PrintSideways(formats::ConstPanelBlocks panel, const PrintJob& job,
                          std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io) {
  int remaining = formats::PanelRows;
  int start = formats::PanelRows - 1;
  while (remaining > 0) {
    // With NP 480 the first strip takes rows 767 down to 288 and the second the 288 rows from 287
    // down to 0.
    const int rows = std::min<int>(remaining, job.parameters.np);
    if (rows == 0) return PrintResult::Completed;
    if (SidewaysStrip(panel, job, start, rows, line, io) == StripEnd::Cancelled)
      return PrintResult::Cancelled;
    remaining -= rows;
    start -= rows;
    if (remaining > 0 && !NextStrip(job, io)) return PrintResult::Completed;
  }
  return PrintResult::Completed;
}

// Spreads each pixel of `row` over `mx` bits, most significant bit first.
void WidenRow(std::span<const std::uint8_t> row, int mx, std::span<std::uint8_t> out) {
  // Only inked bits are set below, so the last row must be cleared first. `out` needs MX bytes for
  // each byte of `row`; with MX 2, A0 becomes CC 00 (hex).
  std::fill(out.begin(), out.end(), 0);
  std::size_t bit = 0;
  for (std::uint8_t byte : row) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      const bool ink = (byte & (0x80 >> pixel)) != 0;
      for (int k = 0; k < mx; ++k, ++bit) {
        if (ink) out[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
      }
    }
  }
}

}  // namespace

PrintResult PrintDotMatrix(formats::ConstPanelBlocks panel, const PrintJob& job,
                           std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io) {
  if (job.mode == PrintMode::Batch || job.skip_page) io.send(FormFeed);
  if (job.mode == PrintMode::SinglePanel) io.show_cancel_hint();
  Send(io, job.parameters.dv);
  const PrintResult result =
      job.sideways ? PrintSideways(panel, job, line, io) : PrintUpright(panel, job, line, io);
  io.send(LineFeed);
  io.send(CarriageReturn);
  Send(io, job.parameters.nr);
  return result;
}

PrintResult PrintLaser(formats::ConstPanelBlocks panel, const PrintJob& job,
                       std::span<std::uint8_t, PrintLineBytes> line, const PrintIo& io) {
  if (job.mode == PrintMode::SinglePanel) io.show_cancel_hint();
  int mx = job.parameters.mx;
  int my = job.parameters.my;
  std::string_view resolution = "300R";
  // Dividing both factors along with the resolution keeps the printed size and sends fewer bytes.
  // MX and MY of 6 become 2 at 100 dpi, 4 and 2 become 2 and 1 at 150, while 3 and 2 stay at 300.
  if (mx % 3 == 0 && my % 3 == 0) {
    resolution = "100R";
    mx /= 3;
    my /= 3;
  } else if (mx % 2 == 0 && my % 2 == 0) {
    resolution = "150R";
    mx /= 2;
    my /= 2;
  }
  const std::size_t row_length = job.row_bytes * static_cast<std::size_t>(mx);
  std::string count = std::to_string(row_length);
  // Pads the count to three digits: 96 becomes "096".
  if (count.size() < 3) count.insert(0, 3 - count.size(), '0');

  // Ends in an unfinished ESC * t, which the resolution text completes, as in ESC * t 100R;
  // nothing may be sent between the two.
  constexpr std::array<std::uint8_t, 16> Setup = {0,   0,   0,   Esc, 'E', 0,   0,   0,
                                                  Esc, '&', 'l', '1', 'E', Esc, '*', 't'};
  Send(io, Setup);
  for (char c : resolution) io.send(static_cast<std::uint8_t>(c));

  const std::span<std::uint8_t> raster = line.first(row_length);
  PrintResult result = PrintResult::Completed;
  for (int y = 0; y < formats::PanelRows; ++y) {
    const std::span<const std::uint8_t> row = panel.Row(y).first(job.row_bytes);
    if (mx == 1) {
      std::copy(row.begin(), row.end(), raster.begin());
    } else {
      WidenRow(row, mx, raster);
    }
    for (int repeat = 0; repeat < my; ++repeat) {
      io.send(Esc);
      io.send('*');
      io.send('b');
      for (char c : count) io.send(static_cast<std::uint8_t>(c));
      io.send('W');
      Send(io, raster);
    }
    // Checked only after all repeats of a row, so no raster command is cut short; break rather
    // than return leads to the closing form feed.
    if (io.cancel_requested()) {
      result = PrintResult::Cancelled;
      break;
    }
  }
  io.send(FormFeed);
  return result;
}

}  // namespace editor::printing

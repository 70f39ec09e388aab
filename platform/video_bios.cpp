/*
 * Carries out the BIOS video calls directly on the machine's memory. Mode, column count, cursor
 * and colour register live in the BIOS data area and are read from there when needed, so the class
 * keeps no copy and follows a program that changes them itself. WriteCharacter and Teletype share
 * the cell drawing and differ in the cursor: the first leaves it alone, the second moves it and
 * scrolls. SetMode stores the column count and cursor that both start from.
 */
#include "platform/video_bios.h"

#include <algorithm>

#include "platform/cp437_font.h"
#include "platform/machine.h"
#include "platform/memory_map.h"

namespace platform {
namespace {

namespace mm = memory_map;

constexpr int TextRows = 25;
constexpr std::uint8_t Bell = 0x07;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t NormalAttribute = 0x07;

// Byte offset in video memory of pixel row y of the graphics screen.
constexpr std::uint32_t GraphicsRowOffset(int y) {
  // Even rows lie in the first bank and odd rows in the second, 80 bytes each. Row 9 is odd and
  // the fifth of its bank, so it starts at VideoOddBankOffset + 4 * 80.
  return static_cast<std::uint32_t>((y & 1) * mm::VideoOddBankOffset + (y >> 1) * 80);
}

}  // namespace

VideoBios::VideoBios(Machine& machine) : machine_(machine) {}

bool VideoBios::GraphicsMode() const {
  std::uint8_t mode = Mode();
  return mode == 4 || mode == 5 || mode == 6;
}

std::uint8_t VideoBios::Mode() const { return machine_.memory().Read8(mm::BiosVideoMode); }

std::uint8_t VideoBios::ColumnCount() const {
  return static_cast<std::uint8_t>(machine_.memory().Read16(mm::BiosVideoColumns));
}

void VideoBios::SetMode(std::uint8_t mode) {
  // Called before anything is changed, while the old mode and picture are still in memory.
  machine_.ScreenModeChanging();
  RealMemory& memory = machine_.memory();
  bool text = mode <= 3;
  std::uint8_t columns = (mode <= 1 || mode == 4 || mode == 5) ? 40 : 80;
  auto video = memory.Span({mm::VideoSegment, 0}, mm::VideoMemoryBytes);
  if (text) {
    for (std::size_t i = 0; i + 1 < video.size(); i += 2) {
      video[i] = ' ';
      video[i + 1] = NormalAttribute;
    }
  } else {
    std::fill(video.begin(), video.end(), std::uint8_t{0});
  }
  memory.Write8(mm::BiosVideoMode, mode);
  memory.Write16(mm::BiosVideoColumns, columns);
  // One word for each of eight pages, though the cursor methods here use only the first.
  for (int page = 0; page < 8; ++page) memory.Write16(mm::BiosCursorPositions + 2u * page, 0);
  memory.Write16(mm::BiosCursorShape, 0x0607);
  memory.Write8(mm::BiosActivePage, 0);
  memory.Write8(mm::BiosCgaPalette, mode == 6 ? 0x3F : 0x30);
}

// The row goes in the high byte and the column in the low one, so row 10, column 5 is stored as
// 0A05h. CursorRow and CursorColumn take the word apart the same way.
void VideoBios::SetCursor(std::uint8_t row, std::uint8_t column) {
  machine_.memory().Write16(mm::BiosCursorPositions, static_cast<std::uint16_t>(row << 8 | column));
}

std::uint8_t VideoBios::CursorRow() const {
  return static_cast<std::uint8_t>(machine_.memory().Read16(mm::BiosCursorPositions) >> 8);
}

std::uint8_t VideoBios::CursorColumn() const {
  return static_cast<std::uint8_t>(machine_.memory().Read16(mm::BiosCursorPositions));
}

void VideoBios::SetCursorShape(std::uint8_t start_line, std::uint8_t end_line) {
  machine_.memory().Write16(mm::BiosCursorShape,
                            static_cast<std::uint16_t>(start_line << 8 | end_line));
}

void VideoBios::SelectPage(std::uint8_t page) {
  // These modes have one display page as far as the machine goes; other pages are ignored.
  if (page == 0) machine_.memory().Write8(mm::BiosActivePage, 0);
}

void VideoBios::DrawGraphicsCell(std::uint8_t row, std::uint8_t column, std::uint8_t character,
                                 std::uint8_t colour) {
  RealMemory& memory = machine_.memory();
  auto glyph = Cp437Glyph(character);
  // XOR leaves the pixels outside the glyph as they are, and drawing the same character again with
  // the same colour brings the old picture back.
  bool xor_in = (colour & 0x80) != 0;
  // Every message and prompt is drawn cell by cell: the mode is read once a cell, and mode 6
  // writes its eight bytes straight into video memory.
  if (Mode() == 6) {
    std::uint8_t* video = memory.Bytes() + mm::VideoMemory;
    // Colour bit 0 inks the glyph's bits; with bit 7 they are XORed into the cell's byte, which
    // is otherwise replaced: new = (old & kept) ^ (glyph & ink).
    const std::uint8_t ink = (colour & 0x01) ? 0xFF : 0x00;
    const std::uint8_t kept = xor_in ? 0xFF : 0x00;
    for (int line = 0; line < 8; ++line) {
      std::uint8_t* at = video + GraphicsRowOffset(row * 8 + line) + column;
      *at = static_cast<std::uint8_t>((*at & kept) ^ (glyph[static_cast<std::size_t>(line)] & ink));
    }
    return;
  }
  for (int line = 0; line < 8; ++line) {
    int y = row * 8 + line;
    std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
    // Mode 4: two bits per pixel, so a cell is two bytes wide; each glyph bit becomes the colour.
    std::uint8_t pixel_colour = colour & 0x03;
    // The first byte takes glyph bits 7 to 4 and the second bits 3 to 0, the leftmost pixel in the
    // top two bits. Glyph bits F0h in colour 2 give AAh and then 00h.
    for (int half = 0; half < 2; ++half) {
      std::uint8_t value = 0;
      for (int pixel = 0; pixel < 4; ++pixel) {
        bool lit = (bits >> (7 - (half * 4 + pixel))) & 1;
        if (lit) value |= static_cast<std::uint8_t>(pixel_colour << (6 - 2 * pixel));
      }
      std::uint32_t at = mm::VideoMemory + GraphicsRowOffset(y) + column * 2u + half;
      memory.Write8(at, xor_in ? static_cast<std::uint8_t>(memory.Read8(at) ^ value) : value);
    }
  }
}

// Works on copies of the cursor, so the stored one does not move. Five characters from column 78
// of an 80-column row fill columns 78 and 79, then 0 to 2 of the next row.
void VideoBios::WriteCharacter(std::uint8_t character, std::uint8_t colour, std::uint16_t count) {
  std::uint8_t row = CursorRow();
  std::uint8_t columns = ColumnCount();
  for (std::uint32_t column = CursorColumn(); count > 0; --count, ++column) {
    if (column >= columns) {  // the BIOS carries on into the next rows
      column = 0;
      ++row;
    }
    // Tested before each cell is drawn: what would fall below the last row is dropped, and nothing
    // scrolls.
    if (row >= TextRows) return;
    if (GraphicsMode()) {
      DrawGraphicsCell(row, static_cast<std::uint8_t>(column), character, colour);
    } else {
      std::uint32_t at = mm::VideoMemory + (row * columns + column) * 2u;
      machine_.memory().Write8(at, character);
      machine_.memory().Write8(at + 1, colour);
    }
  }
}

void VideoBios::ScrollUp() {
  RealMemory& memory = machine_.memory();
  std::uint8_t* video = memory.Bytes() + mm::VideoMemory;
  if (GraphicsMode()) {
    // One text row is eight pixel rows. Moving by an even number keeps each row in its own bank,
    // and going from the top down reads a row before it is overwritten. Row 191 takes row 199, and
    // rows 192 to 199 are cleared.
    for (int y = 0; y < 200; ++y) {
      std::uint8_t* to = video + GraphicsRowOffset(y);
      if (y + 8 < 200) {
        std::copy_n(video + GraphicsRowOffset(y + 8), 80, to);
      } else {
        std::fill_n(to, 80, std::uint8_t{0});
      }
    }
    return;
  }
  std::uint32_t row_bytes = ColumnCount() * 2u;
  // The two ranges overlap; copying forwards to a lower address reads each byte before it is
  // replaced.
  std::copy_n(video + row_bytes, row_bytes * (TextRows - 1), video);
  for (std::uint32_t i = 0; i < row_bytes; i += 2) {
    video[row_bytes * (TextRows - 1) + i] = ' ';
    video[row_bytes * (TextRows - 1) + i + 1] = NormalAttribute;
  }
}

// Row and column are local ints that may step one past the edge before they are brought back and
// stored at the end.
void VideoBios::Teletype(std::uint8_t character, std::uint8_t colour) {
  int row = CursorRow();
  int column = CursorColumn();
  switch (character) {
    case Bell:
      machine_.RingBell();
      // Returns at once, since a bell leaves the cursor where it is.
      return;
    case Backspace:
      // Moves left without erasing, and stops at the start of the row.
      if (column > 0) --column;
      break;
    case CarriageReturn:
      column = 0;
      break;
    case LineFeed:
      ++row;
      break;
    default: {
      if (GraphicsMode()) {
        DrawGraphicsCell(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column),
                         character, colour);
      } else {
        // Teletype in a text mode keeps the cell's attribute.
        machine_.memory().Write8(mm::VideoMemory + (row * ColumnCount() + column) * 2u, character);
      }
      // The cursor wraps as soon as the last column is filled, not when the next character comes.
      if (++column >= ColumnCount()) {
        column = 0;
        ++row;
      }
    }
  }
  // A line feed or a wrap on row 24 gives row 25; the screen moves up and the cursor stays on row
  // 24.
  if (row >= TextRows) {
    ScrollUp();
    row = TextRows - 1;
  }
  SetCursor(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column));
}

void VideoBios::SetColourPalette(std::uint8_t id, std::uint8_t value) {
  RealMemory& memory = machine_.memory();
  std::uint8_t reg = memory.Read8(mm::BiosCgaPalette);
  // Each branch keeps the bits that belong to the other. From 30h, id 0 with value 1 gives 20h |
  // 01h = 21h, while a nonzero id with value 0 clears only bit 5 and gives 10h.
  if (id == 0) {
    reg = static_cast<std::uint8_t>((reg & 0xE0) | (value & 0x1F));
  } else {
    reg = static_cast<std::uint8_t>((reg & 0xDF) | ((value & 1) << 5));
  }
  memory.Write8(mm::BiosCgaPalette, reg);
}

}  // namespace platform

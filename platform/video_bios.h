#pragma once

#include <cstdint>

namespace platform {

class Machine;

// The adapter's BIOS video services over video memory at B800:0000 and the BIOS data area.
// Graphics modes 4 and 6 draw characters as 8 x 8 cells of the machine's character set into
// video memory; text modes 2 and 3 keep character and attribute pairs.
class VideoBios {
 public:
  explicit VideoBios(Machine& machine);

  // Set mode: clears video memory, homes the cursor of page 0 and sets the colour register as
  // the BIOS does (3Fh in mode 6, 30h otherwise). The first mode set of a machine ends the
  // console: from then on DOS output is drawn on the screen.
  void SetMode(std::uint8_t mode);
  // Get mode: the current mode (the number of columns is in ColumnCount).
  std::uint8_t Mode() const;
  std::uint8_t ColumnCount() const;

  void SetCursor(std::uint8_t row, std::uint8_t column);
  std::uint8_t CursorRow() const;
  std::uint8_t CursorColumn() const;
  // Cursor shape: start and end scan lines; a start line with bit 5 set hides the cursor.
  void SetCursorShape(std::uint8_t start_line, std::uint8_t end_line);
  // Select display page: only page 0 exists in the modes this machine has.
  void SelectPage(std::uint8_t page);

  // Write character at the cursor `count` times without moving the cursor. In graphics modes
  // `colour` is the ink (the cell's other pixels are cleared), or, with bit 7 set, XORed in; in
  // text modes it is the attribute.
  void WriteCharacter(std::uint8_t character, std::uint8_t colour, std::uint16_t count);
  // Teletype output: writes a character and moves the cursor on; bell, backspace, carriage
  // return and line feed act instead of printing, and the screen scrolls up past the last row.
  void Teletype(std::uint8_t character, std::uint8_t colour);
  // Set colour palette (function 0Bh): id 0 sets the colour register's low five bits (the ink in
  // mode 6, the background and border otherwise); id 1 selects the palette of mode 4.
  void SetColourPalette(std::uint8_t id, std::uint8_t value);

 private:
  bool GraphicsMode() const;
  void DrawGraphicsCell(std::uint8_t row, std::uint8_t column, std::uint8_t character,
                        std::uint8_t colour);
  void ScrollUp();

  Machine& machine_;
};

}  // namespace platform

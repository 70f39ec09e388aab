/*
 * Feeds shell output to a TerminalScreen and checks what it turns into: character cells, cursor
 * position, bell count, replies to queries and the bytes sent for keys. The tests write UTF-8 text
 * and escape sequences, copy the cells out as one flat array and read it by row and column, both
 * counted from 0. A screen keeps its text, colours and cursor between writes, so cases that must
 * not affect each other each get a screen of their own.
 */
#include "platform/terminal_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace platform {
namespace {

// Two bytes a cell, row after row: the character first, then its attribute.
constexpr std::size_t CellBytes = TerminalScreen::Columns * TerminalScreen::Rows * 2;
using Cells = std::array<std::uint8_t, CellBytes>;

Cells CellsOf(const TerminalScreen& screen) {
  Cells cells{};
  screen.CopyCells(cells);
  return cells;
}

std::uint8_t CharAt(const Cells& cells, int row, int column) {
  return cells[static_cast<std::size_t>(row * TerminalScreen::Columns + column) * 2];
}

// The low four bits are the foreground and the bits above them the background: 0x61 is blue (1) on
// brown (6).
std::uint8_t AttributeAt(const Cells& cells, int row, int column) {
  return cells[static_cast<std::size_t>(row * TerminalScreen::Columns + column) * 2 + 1];
}

std::string RowText(const Cells& cells, int row, int columns) {
  std::string text;
  for (int column = 0; column < columns; ++column)
    text += static_cast<char>(CharAt(cells, row, column));
  return text;
}

TEST(TerminalScreen, OutputBecomesCodePage437CellsAndTheCursorFollowsIt) {
  TerminalScreen screen;
  // Each UTF-8 sequence fills one cell whatever its length, so the box line, after A, c cedilla,
  // a, o and a space, lands in column 5. The two line ends leave the cursor at row 2, column 0.
  screen.Write("$ ls\r\nA\xc3\xa7\xc3\xa3o \xe2\x94\x82\r\n");  // "Ação │": ç, ã, box line
  const Cells cells = CellsOf(screen);
  EXPECT_EQ(RowText(cells, 0, 5), "$ ls ");
  EXPECT_EQ(CharAt(cells, 1, 0), 'A');
  EXPECT_EQ(CharAt(cells, 1, 1), 0x87) << "c cedilla is in the code page";
  EXPECT_EQ(CharAt(cells, 1, 2), 'a') << "a tilde is not: its base letter shows";
  EXPECT_EQ(CharAt(cells, 1, 5), 0xB3) << "the light vertical line";
  EXPECT_EQ(AttributeAt(cells, 0, 0), 0x07) << "light grey on black";
  EXPECT_EQ(AttributeAt(cells, 24, 79), 0x07) << "cells never written too";
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 0);

  screen.Write("\x1b[?25l");
  EXPECT_FALSE(screen.CursorVisible());
  screen.Write("\a\a");
  EXPECT_EQ(screen.TakeBells(), 2);
  // Taking the bells also clears the count, so a second call finds none.
  EXPECT_EQ(screen.TakeBells(), 0);
}

TEST(TerminalScreen, ColoursBecomeTheNearestCgaAttributes) {
  struct Case {
    const char* sequence;
    std::uint8_t attribute;
  };
  // ANSI numbers red 1 and blue 4, the CGA the other way round. With 34;43 the blue becomes 1 and
  // the yellow 6, giving 6 * 16 + 1 = 0x61; bold adds 8 to the foreground, so green 2 becomes
  // 0x0A.
  const Case cases[] = {
      {"\x1b[31m", 0x04},               // red
      {"\x1b[33m", 0x06},               // yellow is the CGA's brown
      {"\x1b[34;43m", 0x61},            // blue on yellow
      {"\x1b[1;32m", 0x0A},             // bold green: light green
      {"\x1b[92m", 0x0A},               // bright green
      {"\x1b[7m", 0x70},                // reverse video
      {"\x1b[38;2;250;250;90m", 0x0E},  // a true colour: nearest is yellow
      {"\x1b[48;5;196m", 0x47},         // a 256-colour red background
      {"\x1b[101m", 0x47},              // a bright background keeps only the dark half
  };
  for (const Case& c : cases) {
    TerminalScreen screen;
    // A sequence alone fills no cell; the x takes on the colours it set.
    screen.Write(std::string(c.sequence) + "x");
    // The + 1 skips the ESC byte, so a failure message prints the sequence instead of colouring
    // the terminal.
    EXPECT_EQ(AttributeAt(CellsOf(screen), 0, 0), c.attribute) << c.sequence + 1;
  }
}

TEST(TerminalScreen, OutputFollowsTheTextTheScreenShowed) {
  Cells shown{};
  for (std::size_t i = 0; i < shown.size(); i += 2) {
    shown[i] = ' ';
    shown[i + 1] = 0x07;
  }
  const std::string message = "Para retornar digite EXIT";
  for (std::size_t i = 0; i < message.size(); ++i)
    shown[i * 2] = static_cast<std::uint8_t>(message[i]);
  TerminalScreen screen;
  // The cursor is placed just past the message, in column 25 of row 0. As that is not the start of
  // a line, the first output moves to row 1.
  screen.Show(shown, 0, static_cast<int>(message.size()));
  screen.Write("$ ");
  Cells cells = CellsOf(screen);
  EXPECT_EQ(RowText(cells, 0, static_cast<int>(message.size())), message);
  EXPECT_EQ(RowText(cells, 1, 2), "$ ") << "the prompt starts the next line";
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 2);

  // On the last row the screen scrolls up for it.
  TerminalScreen at_bottom;
  at_bottom.Show(shown, 24, 3);
  at_bottom.Write("$ ");
  cells = CellsOf(at_bottom);
  EXPECT_EQ(RowText(cells, 24, 2), "$ ");
  EXPECT_EQ(RowText(cells, 0, 4), "    ") << "the message scrolled off the top";

  TerminalScreen at_line_start;
  // In column 0 there is no text to keep clear of, so the output stays on row 2.
  at_line_start.Show(shown, 2, 0);
  at_line_start.Write("$ ");
  EXPECT_EQ(RowText(CellsOf(at_line_start), 2, 2), "$ ");
}

TEST(TerminalScreen, ItAnswersTheProgramsQueries) {
  TerminalScreen screen;
  screen.Write("abc");
  // The reply is Write's return value and counts from 1: row 0, column 3 is reported as 1;4.
  EXPECT_EQ(screen.Write("\x1b[6n"), "\x1b[1;4R") << "the cursor position report";
}

TEST(TerminalScreen, KeysBecomeTheBytesATerminalSends) {
  struct Case {
    KeyWord key;
    std::string bytes;
  };
  const Case cases[] = {
      {keys::Enter, "\r"},       {keys::Backspace, "\x7f"},
      {keys::Tab, "\t"},         {keys::ShiftTab, "\x1b[Z"},
      {keys::Esc, "\x1b"},       {keys::CtrlC, "\x03"},
      {MakeKey(0x1E, 'a'), "a"}, {MakeKey(0, 0x87), "\xc3\xa7"},  // c cedilla as UTF-8
      {keys::Up, "\x1b[A"},      {keys::Left, "\x1b[D"},
      {keys::Home, "\x1b[H"},    {keys::Del, "\x1b[3~"},
      {keys::PgDn, "\x1b[6~"},   {keys::F1, "\x1bOP"},
      {keys::F10, "\x1b[21~"},   {keys::AltC, ""},
  };
  TerminalScreen screen;
  for (const Case& c : cases) EXPECT_EQ(screen.KeyBytes(c.key), c.bytes) << NameOfKey(c.key);
}

}  // namespace
}  // namespace platform

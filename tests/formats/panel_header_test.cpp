/*
 * Checks the panel header byte by byte: its default fields, its reset, its text form and its
 * signature. Each test builds its own header, blank or filled with a marker, so no state passes
 * between them and their order is free.
 */
#include "formats/panel_header.h"

#include <gtest/gtest.h>

#include <cstring>

namespace formats {
namespace {

TEST(PanelHeaderTest, BlankHeaderHasTheSignatureDefaultsAndZeroReservedBytes) {
  const PanelHeader header = BlankPanelHeader();
  // The literals are split because a hex escape takes every hex digit after it: "\x1A3" in one
  // piece would be a single escape, not 0x1A and '3'.
  const char fields[] =
      "\x00"
      "12\x1A"
      "3"             // signature
      "            "  // next panel
      " "             //
      "            "  // configuration
      " "             //
      "1 1 "          // MX, MY
      "\x00"          // width code
      "N";            // print side
  // Less the closing NUL, the literals give 5+12+1+12+1+4+1+1 = 37 bytes.
  static_assert(sizeof fields - 1 == header_field::Reserved);
  EXPECT_EQ(std::memcmp(header.data(), fields, header_field::Reserved), 0);
  for (std::size_t i = header_field::Reserved; i < PanelHeaderBytes; ++i) {
    EXPECT_EQ(header[i], 0) << i;
  }
  EXPECT_TRUE(HasPanelSignature(header));
}

TEST(PanelHeaderTest, ResettingTheFieldsKeepsTheReservedBytes) {
  PanelHeader header;
  // A nonzero marker, so that reserved bytes cleared by the reset would show.
  header.fill(0xEE);
  ResetHeaderFields(header);
  EXPECT_TRUE(HasPanelSignature(header));
  EXPECT_EQ(header[header_field::PrintSide], 'N');
  EXPECT_EQ(header[header_field::Reserved], 0xEE);
  EXPECT_EQ(header[PanelHeaderBytes - 1], 0xEE);
}

TEST(PanelHeaderTest, TextFieldsDropPaddingAndShowOddBytes) {
  PanelHeader header = BlankPanelHeader();
  std::memcpy(header.data() + header_field::NextPanel, "PLANTA2.PNL ", 12);
  std::memcpy(header.data() + header_field::Configuration, "EPSON\x01 FX   ", 12);
  std::memcpy(header.data() + header_field::Mx, "20", 2);
  std::memcpy(header.data() + header_field::My, "3 ", 2);
  const PanelHeaderText text = HeaderText(header);
  EXPECT_EQ(text.next_panel, "PLANTA2.PNL");
  // The odd byte becomes four visible characters; the inner space stays and the three trailing
  // ones go.
  EXPECT_EQ(text.configuration, "EPSON\\x01 FX");
  EXPECT_EQ(text.mx, "20");
  EXPECT_EQ(text.my, "3");

  // A first character that is a space or NUL means no next panel, whatever follows.
  header[header_field::NextPanel] = 0x00;
  EXPECT_EQ(HeaderText(header).next_panel, "");
  header[header_field::NextPanel] = ' ';
  EXPECT_EQ(HeaderText(header).next_panel, "");
}

TEST(PanelHeaderTest, SignatureNeedsAllFiveBytes) {
  PanelHeader header = BlankPanelHeader();
  // Four correct bytes are still too short.
  EXPECT_FALSE(HasPanelSignature(std::span(header).first(4)));
  header[3] = 0x1B;
  EXPECT_FALSE(HasPanelSignature(header));
}

}  // namespace
}  // namespace formats

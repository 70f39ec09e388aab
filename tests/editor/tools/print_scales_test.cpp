/*
 * Pins the integer arithmetic of the print scales and of the block size readout, where the
 * rounding rules differ from value to value.
 */
#include "editor/tools/print_scales.h"

#include <gtest/gtest.h>

namespace editor::tools {
namespace {

TEST(PrintScales, ScaleRoundsUpFromARemainderOf127) {
  EXPECT_EQ(PrintScale(120, 1), 4724);  // 1,200,000 / 254 = 4724 remainder 104
  EXPECT_EQ(PrintScale(72, 1), 2835);   // 720,000 / 254 = 2834 remainder 164
  EXPECT_EQ(PrintScale(120, 2), 2362);  // remainder 104
  // The divisor is 254 times the second argument, here 762, and the remainder 612 rounds 1574 up.
  EXPECT_EQ(PrintScale(120, 3), 1575);  // 1574 remainder 612
}

TEST(PrintScales, FromTheConfigurationAndThePanelHeader) {
  const formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
  formats::PanelHeader header = formats::BlankPanelHeader();
  PrintScales scales = ActivePrintScales(area, header);
  EXPECT_EQ(scales.horizontal, 4724);
  EXPECT_EQ(scales.vertical, 2835);

  header[formats::header_field::Mx] = '2';
  header[formats::header_field::My] = '3';
  scales = ActivePrintScales(area, header);
  EXPECT_EQ(scales.horizontal, 2362);
  EXPECT_EQ(scales.vertical, PrintScale(72, 3));

  // With S the axes change places and each density keeps its own factor: 72 with 3 becomes
  // horizontal, 120 with 2 vertical.
  header[formats::header_field::PrintSide] = 'S';
  scales = ActivePrintScales(area, header);
  EXPECT_EQ(scales.horizontal, PrintScale(72, 3));
  EXPECT_EQ(scales.vertical, 2362);
}

TEST(PrintScales, TheReadoutRoundsWidthAtHalfAndHeightAboveHalf) {
  EXPECT_EQ(BlockSizeText(0, 0, {4724, 2835}), "[0000,0000]");
  // 40,000 / 4724 is 8 remainder 2208, under half; 40,000 / 2835 is 14 remainder 310.
  EXPECT_EQ(BlockSizeText(40, 40, {4724, 2835}), "[0008,0014]");
  // 1,000 / 2,000: the remainder is exactly half the scale.
  EXPECT_EQ(BlockSizeText(1, 1, {2000, 2000}), "[0001,0000]");
  // The last four of the digits.
  EXPECT_EQ(BlockSizeText(2556, 191, {100, 10}), "[5560,9100]");
}

}  // namespace
}  // namespace editor::tools

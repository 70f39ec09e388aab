#include "editor/tools/cut_file.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "fixtures/editor_fixture.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CutFileTest : public testing::ToolTest {
 protected:
  void WriteCut(std::vector<std::uint8_t> bytes) {
    bytes.resize(512, 0xEE);
    dir_.Write("PIECE.CRT", std::string(bytes.begin(), bytes.end()));
  }

  editor::testing::TempDirectory dir_;
};

// 2 rows of 10 pixels from bit 3: 3 bytes a row, the last one spare.
const std::vector<std::uint8_t> TenPixelCut = {
    0x03, 0x09, 0x00, 0x03, 0x00, 0x02, 0x00,  // header
    0x1F, 0xF8, 0x00,                          // row 0
    0x10, 0x08, 0x00,                          // row 1
};

TEST_F(CutFileTest, ReadsTheRecordWhole) {
  WriteCut(TenPixelCut);
  Start("Enter Enter");  // the list's only file, then the field as it stands
  EXPECT_TRUE(ReadCutFile(editor()));
  const std::vector<std::uint8_t> record(editor().cut.buffer.begin(),
                                         editor().cut.buffer.begin() + TenPixelCut.size());
  EXPECT_EQ(record, TenPixelCut);
}

TEST_F(CutFileTest, RefusesAHeaderWhoseRowsWouldNotFit) {
  std::vector<std::uint8_t> bytes = TenPixelCut;
  bytes[3] = 200;  // 200 bytes a row
  bytes[5] = 200;  // and 200 rows: 40,000 bytes
  WriteCut(bytes);
  Start("Enter Enter Enter");
  EXPECT_FALSE(ReadCutFile(editor()));
  EXPECT_TRUE(CutHeaderOf(editor().cut.buffer).Empty());
}

TEST_F(CutFileTest, WritesTheRecordInWholeBlocks) {
  // A block 1 pixel wide at x = 7 and 3 rows high: 2 bytes a row, 13 meaningful bytes.
  Start("\"PIECE\" Enter F10 Enter Down Down Enter");
  SetScreenPixel(7, 10, true);
  SetScreenPixel(6, 11, true);  // beside the block: left out
  SetScreenPixel(7, 12, true);
  editor().surface.cursor.target = {7, 10};
  editor().surface.cursor.drawn = {7, 10};
  surface::DrawCursor(editor());
  WriteCutFile(editor());
  const std::vector<std::uint8_t> file = ReadBytes(dir_.root() / "PIECE.CRT");
  ASSERT_EQ(file.size(), 512u);
  const std::vector<std::uint8_t> meaningful(file.begin(), file.begin() + 13);
  EXPECT_EQ(meaningful, (std::vector<std::uint8_t>{7, 0, 0, 2, 0, 3, 0,  // header
                                                   0x01, 0x00, 0x00, 0x00, 0x01, 0x00}));
}

}  // namespace
}  // namespace editor::tools

/*
 * Runs the screen write and read commands on the machine's video memory and compares raw bytes in
 * the file, the adapter and the panel. The source bytes are a running count that wraps at 256, so
 * expected values can be worked out from their offsets. DrawCursor toggles the cursor's pixels, so
 * the read test calls it again before it compares the screen.
 */
#include <numeric>

#include "editor/files/screen_file_commands.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class ScreenFileTest : public ui::testing::ShellTest {
 protected:
  // A view into the machine's memory, not a copy: writes through it change the screen, and later
  // reads see what a command left there.
  std::span<std::uint8_t> Adapter() {
    return machine().memory().Span({platform::memory_map::VideoSegment, 0},
                                   platform::memory_map::VideoMemoryBytes);
  }
};

TEST_F(ScreenFileTest, TheEditorWrites16896BytesOfAdapterMemoryWithoutThePrompt) {
  Start("\"TELA\" Enter");
  std::iota(Adapter().begin(), Adapter().end(), std::uint8_t{0});
  // Copied before the cursor alters any pixels. 7680 bytes are 96 rows of 80, the even drawing
  // rows 0 to 190.
  const std::vector<std::uint8_t> drawing(Adapter().begin(), Adapter().begin() + 7680);
  surface::DrawCursor(editor());  // as every menu leaves it
  ScreenWriteCommand(editor());
  const std::vector<std::uint8_t> file = ReadFile("TELA.TEL");
  ASSERT_EQ(file.size(), 16896u);
  // The drawing rows without the cursor, then the status line cleared in columns 0..76.
  EXPECT_TRUE(std::equal(drawing.begin(), drawing.end(), file.begin()));
  for (int y = 192; y < 200; ++y) {
    const std::size_t at = surface::PixelAddress(0, y);
    EXPECT_TRUE(std::all_of(file.begin() + at, file.begin() + at + 77, [](std::uint8_t b) {
      return b == 0;
    })) << y;
  }
  EXPECT_TRUE(std::equal(file.begin() + 16384, file.end(), Adapter().begin() + 16384))
      << "the last block carries the display memory past the first 16 KB";
}

TEST_F(ScreenFileTest, ACaptureFileReadsWholeAndItsStatusRowsGoBelowTheWindow) {
  std::vector<std::uint8_t> capture(16512);
  std::iota(capture.begin(), capture.end(), std::uint8_t{7});
  WriteFile("MIKCOP_A.TEL", capture);
  Start("Enter Enter  Enter Enter");
  editor().surface.window = {2, 10};
  surface::DrawCursor(editor());
  ScreenReadCommand(editor());
  surface::DrawCursor(editor());
  EXPECT_TRUE(std::equal(capture.begin(), capture.begin() + 7680, Adapter().begin()));
  // The capture holds 7 here, since 16384 is a multiple of 256 and its count starts at 7, so a
  // byte placed this far would show.
  EXPECT_EQ(Adapter()[16384], 0) << "nothing past the adapter's 16 KB is placed";
  const formats::PanelBlocks panel = surface::PanelOf(editor());
  for (int i = 0; i < 8; ++i) {
    const std::size_t at = surface::PixelAddress(0, 192 + i);
    // Window {2, 10} starts at panel byte 20 and row 240. Its 192 drawing rows end at 431, so
    // status row i lands on 432 + i.
    const std::span<std::uint8_t, 200> row = panel.Row(24 * 18 + i);
    EXPECT_TRUE(std::equal(capture.begin() + at, capture.begin() + at + 80, row.begin() + 20)) << i;
    EXPECT_EQ(row[19], 0);
  }
  // At the panel's bottom row the status line reaches no panel row.
  for (int y = 0; y < 768; ++y) std::ranges::fill(panel.Row(y), std::uint8_t{0});
  // The window starts at row 24 * 24 = 576, so its status line would begin at 576 + 192 = 768, one
  // past the last row.
  editor().surface.window = {0, 24};
  ScreenReadCommand(editor());
  for (int y = 0; y < 768; ++y) {
    ASSERT_TRUE(std::ranges::all_of(panel.Row(y), [](std::uint8_t b) { return b == 0; })) << y;
  }
}

}  // namespace
}  // namespace editor::files

/*
 * Runs the editor's start-up on simulated machines and checks how it ends: stopped with a message,
 * or gone through with the picture on the screen. The fixture turns the exit exception into the
 * printed text, so a test compares one optional string. The editor and machine of the latest run
 * stay in the fixture, where a test then reads the claimed memory blocks and the video memory.
 */
#include "editor/program/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/program/memory_plan.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "fixtures/editor_fixture.h"
#include "platform/image_file.h"
#include "platform/memory_map.h"

namespace editor::ui {
namespace {

using editor::testing::TempDirectory;
using editor::testing::TestEditor;

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { home.WriteProgram("mik2d"); }

  // Runs start-up on a machine with `memory_kb` of conventional memory; returns what it
  // printed when it ended the program, or nullopt when it went through.
  std::optional<std::string> StartWith(std::uint16_t memory_kb) {
    platform::MachineSettings settings;
    settings.memory_kb = memory_kb;
    // Replaces the editor of the previous call, so anything taken from it must be read before the
    // next start.
    test = std::make_unique<TestEditor>("", settings);
    ::testing::internal::CaptureStdout();
    // Both ways out must fetch the captured text, because gtest allows one stdout capture at a
    // time and the memory test starts repeatedly.
    try {
      program::StartUp(*test->editor);
    } catch (const platform::ProgramExit& exit) {
      std::string printed = ::testing::internal::GetCapturedStdout();
      EXPECT_EQ(exit.code, 1) << "a start-up that fails is no success";
      return printed;
    }
    ::testing::internal::GetCapturedStdout();
    return std::nullopt;
  }

  TempDirectory home;
  std::unique_ptr<TestEditor> test;
};

TEST_F(StartUpTest, TooLittleMemoryStopsAtTheFirstBlockThatFails) {
  home.CopyDefaultFont("CARTA3.LET");
  // The program block needs 112 KiB, the panel 160 KiB, the font and work areas 24 KiB each and
  // the points area 16 KiB, above the 4 KiB below the arena and the environment.
  struct Case {
    std::uint16_t memory_kb;
    std::string_view message;
    int blocks_claimed;  // panel blocks, font area, work area, points area
  };
  // At 320, 4 + 112 + 160 + 24 = 300 leaves 20 KiB, too little for the work area, so five blocks
  // are claimed. At 340 the work area fits too, but the 16 KiB left also has to hold the
  // environment, so the points area fails.
  for (const Case& c :
       {Case{64, program::ModuleSizeError, 0}, Case{128, program::DrawingAreaError, 0},
        Case{250, program::DrawingAreaError, 3}, Case{320, program::DrawingAreaError, 5},
        Case{340, program::PointsAreaError, 6}}) {
    SCOPED_TRACE(c.memory_kb);
    std::optional<std::string> printed = StartWith(c.memory_kb);
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(*printed, std::string(c.message) + "\r\n");
    EXPECT_TRUE(test->machine->InConsole()) << "the text screen stays";
    const surface::MemoryPlan& plan = test->editor->memory;
    const std::vector<std::uint16_t> claimed = {
        plan.panel_blocks[0], plan.panel_blocks[1], plan.panel_blocks[2], plan.panel_blocks[3],
        plan.font_area,       plan.work_area,       plan.points_area};
    // The list is in claiming order: nonzero entries up to the failure, zero from there on.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(claimed[k] != 0, k < c.blocks_claimed) << k;
  }
  EXPECT_EQ(StartWith(400), std::nullopt) << "enough memory for every block";
}

TEST_F(StartUpTest, AMissingDefaultFontStopsTheEditor) {
  // The absent MIK.CNF is only reported; the missing font is what ends the start.
  EXPECT_EQ(StartWith(640), "\n\rAtencao: MIK.CNF ausente\n\rNao existe o arquivo CARTA3.LET\r\n");
}

TEST_F(StartUpTest, TheStartUpPictureIsShownWholeAboveABlankStatusLine) {
  home.CopyDefaultFont("CARTA3.LET");
  home.Write("MIK.CNF", std::string(1536, '\0'));
  ASSERT_EQ(StartWith(640), std::nullopt);
  platform::ImageReadResult picture = platform::ReadImageFile(MIK_STARTUP_PICTURE);
  ASSERT_TRUE(picture.error.empty()) << picture.error;
  ASSERT_EQ(picture.picture.width, 640);
  Editor& editor = *test->editor;
  EXPECT_EQ(test->machine->memory().Read8(platform::memory_map::BiosVideoMode), 6);
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool shown = (video[surface::PixelAddress(x, y)] & surface::PixelMask(x)) != 0;
      // The last 8 rows must be blank, whatever the picture holds there.
      ASSERT_EQ(shown, y < 192 && picture.picture.Get(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace editor::ui

/*
 * Starts the editor in a temporary home directory, types a key script at the main loop and checks
 * what is left on the screen, in the editor's state and on the bell counter. One helper drives
 * each test: it builds a new editor, runs start-up, optionally hooks Print Screen so that code
 * runs inside the main loop's key read, and then loops until the program exits. Running out of
 * script and leaving by S both end with code 0, so the video mode tells them apart: 6 while still
 * in the editor, 2 after leaving.
 */
#include "editor/program/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "editor/program/startup.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "fixtures/editor_fixture.h"
#include "platform/keyboard.h"
#include "platform/memory_map.h"

namespace editor::ui {
namespace {

using editor::testing::StatusLinePixels;
using editor::testing::StatusLineShowing;
using editor::testing::TempDirectory;
using editor::testing::TestEditor;

// The interrupt the BIOS raises for Print Screen; a PrtSc in a key script reaches the nested
// function through it.
constexpr std::uint8_t PrintScreenVector = 0x05;
constexpr std::string_view MainStatusText =
    "MIK2D [F2]Tela [F3]Painel [F4]Simbolo [F5]Disco [F6]Imprimir";

// The editor started in a home directory of its own, run with a key script until the script
// runs out (then the next key read ends the program) or the editor leaves.
class MainLoopTest : public ::testing::Test {
 protected:
  // Both files must be in place before Run, since start-up looks for the home directory and its
  // font.
  void SetUp() override {
    home.WriteProgram("mik2d");
    home.CopyDefaultFont("CARTA3.LET");
  }

  // Runs start-up and the main loop; `nested` runs when the script's PrtSc is typed, inside
  // the main loop's key read, as a tool's own key loop would. Returns the exit code.
  int Run(std::string_view script, std::function<void(Editor&)> nested = {}) {
    // A second Run in the same test replaces the whole machine and editor, so references taken
    // from editor() or machine() before it no longer hold.
    test = std::make_unique<TestEditor>(script);
    program::StartUp(editor());
    if (nested) {
      // The Print Screen stub lives in the work area, which the tests do not use otherwise.
      machine().InstallInterruptHandler(PrintScreenVector, {editor().memory.work_area, 0},
                                        [this, nested] { nested(editor()); });
    }
    // Taken after start-up and before the loop, so that Bells() counts just what the main loop
    // rings.
    bells_after_startup = machine().BellCount();
    try {
      program::RunMainLoop(editor());
    } catch (const platform::ProgramExit& exit) {
      // The exit travels as an exception out of however many nested key reads are active; catching
      // it here keeps test and editor alive, so the final state can still be examined.
      return exit.code;
    }
    // Reached only if the main loop returns by itself; -1 makes a comparison with 0 fail.
    return -1;
  }

  Editor& editor() { return *test->editor; }
  platform::Machine& machine() { return *test->machine; }
  std::uint32_t Bells() { return machine().BellCount() - bells_after_startup; }
  std::uint8_t VideoMode() { return machine().memory().Read8(platform::memory_map::BiosVideoMode); }

  TempDirectory home;
  std::unique_ptr<TestEditor> test;
  std::uint32_t bells_after_startup = 0;
};

// A tool's key loop that never ends by itself.
[[noreturn]] void ReadKeysForever(Editor& editor) {
  // With no way out of its own, this loop ends only by an exception thrown from ReadKey, which
  // then unwinds through the Print Screen handler and the main loop's key read as well.
  for (;;) ReadKey(editor, KeyMode::Normal);
}

TEST_F(MainLoopTest, StartsWithThePanelWindowAndTheMainStatusText) {
  EXPECT_EQ(Run("a"), 0);
  EXPECT_EQ(VideoMode(), 6);
  EXPECT_EQ(StatusLinePixels(machine()), StatusLineShowing(MainStatusText));
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor());
  surface::DrawCursor(editor());  // with the cursor off the drawing rows show the panel
  // Mode 6 keeps even and odd rows in separate banks, 80 bytes to a row. The 7680 bytes are the 96
  // even rows of the 192 drawing rows; the status line below them is left out.
  EXPECT_TRUE(std::all_of(video.begin(), video.begin() + 7680, [](auto b) { return b == 0; }))
      << "the start-up picture gives way to the empty panel";
  EXPECT_EQ(editor().paths.home_directory, "C:\\");
  EXPECT_EQ(editor().paths.batch_lister, "C:\\MIKLOTE.EXE");
  EXPECT_EQ(editor().paths.curve_generator, "C:\\MIK21.OVL");
}

// The question rings the bell once when it appears, so a count of 1 after five ignored keys shows
// that it was not asked anew for each.
TEST_F(MainLoopTest, TheExitQuestionIgnoresOtherKeysAndNReturns) {
  EXPECT_EQ(Run("a Esc x 1 Enter Up N"), 0);
  EXPECT_EQ(Bells(), 1u) << "the question is not shown again for the ignored keys";
  EXPECT_EQ(VideoMode(), 6) << "N stays in the editor";
  EXPECT_EQ(StatusLinePixels(machine()), StatusLineShowing(MainStatusText));
}

// Small letters answer too: n stays, and s at the second question leaves. The last Esc S is never
// read, which is why two bells are counted and not three.
TEST_F(MainLoopTest, SLeavesInTextMode) {
  EXPECT_EQ(Run("a Esc n Esc s Esc S"), 0);
  EXPECT_EQ(Bells(), 2u);
  EXPECT_EQ(VideoMode(), 2);
}

// Everything the restart should reset is first given a value other than its default, and the panel
// gets a pattern, so that a field left out of the reset shows up as a failure.
TEST_F(MainLoopTest, CtrlCInANestedKeyLoopRestartsWithTheDefaultsAndThePanelKept) {
  std::vector<std::uint8_t> panel_before;
  auto tool = [&panel_before](Editor& editor) {
    formats::PanelBlocks panel = surface::PanelOf(editor);
    for (int y = 0; y < formats::PanelRows; ++y) {
      // Each row is filled with its number plus one, cut to a byte, so neighbouring rows differ
      // and a window restored at the wrong height would be noticed.
      std::fill(panel.Row(y).begin(), panel.Row(y).end(), static_cast<std::uint8_t>(y + 1));
    }
    for (int k = 0; k < 4; ++k) {
      panel_before.insert(panel_before.end(), panel.BlockAt(k).begin(), panel.BlockAt(k).end());
    }
    surface::SetPanelFormat(editor, formats::PanelFormat::Columns132);
    editor.surface.window = {9, 5};
    editor.surface.cursor.target = {17, 33};
    editor.surface.cursor.step_x = 5;
    editor.surface.cursor.mixing = 'S';
    editor.surface.cursor.scroll_lock = true;
    editor.surface.cursor.panel_mode = true;
    editor.surface.drawing.clip = {100, 200, 10, 20};
    editor.surface.drawing.plot_mode = surface::PlotMode::Or;
    editor.key_reader.macro.speed_factor = 8;
    editor.key_reader.mouse.in_menu = true;
    editor.tools.line_tool_style = 5;
    editor.text.alphabet = '3';
    editor.paths.route = "A:\\";
    editor.files.panel_name[0] = 'X';
    // Drawn on the screen but never stored: the restart loses it.
    auto video = surface::VideoOf(editor);
    // This goes to video memory alone. Had the restart stored the screen into the panel, the 0xFF
    // bytes would turn up in panel_after.
    std::fill(video.begin(), video.begin() + 7680, std::uint8_t{0xFF});
    ReadKeysForever(editor);
  };
  EXPECT_EQ(Run("a PrtSc Left Ctrl+C", tool), 0);

  const Editor& reset = editor();
  EXPECT_EQ(reset.surface.format.format, formats::PanelFormat::Columns80);
  // The window keeps its row 5 over the restart, but column 9, set under the 132-column format,
  // comes back as 4 under the 80-column one.
  EXPECT_EQ(reset.surface.window, (surface::WindowPosition{4, 5}));
  EXPECT_EQ(reset.surface.cursor.target, (surface::ScreenPoint{320, 96}));
  EXPECT_EQ(reset.surface.cursor.drawn, (surface::ScreenPoint{320, 96}));
  EXPECT_EQ(reset.surface.cursor.step_x, 20);
  EXPECT_EQ(reset.surface.cursor.step_y, 10);
  EXPECT_EQ(reset.surface.cursor.mixing, 'M');
  EXPECT_FALSE(reset.surface.cursor.scroll_lock);
  EXPECT_FALSE(reset.surface.cursor.panel_mode);
  EXPECT_EQ(reset.surface.drawing.clip, surface::ClipWindow{});
  EXPECT_EQ(reset.surface.drawing.plot_mode, surface::PlotMode::Xor);
  EXPECT_EQ(reset.key_reader.macro.speed_factor, 1);
  EXPECT_FALSE(reset.key_reader.mouse.in_menu);
  EXPECT_EQ(reset.tools.line_tool_style, 2);
  EXPECT_EQ(reset.text.alphabet, '1');
  EXPECT_TRUE(reset.paths.route.empty());
  EXPECT_EQ(reset.files.panel_name, files::BlankPanelName());

  std::vector<std::uint8_t> panel_after;
  formats::PanelBlocks panel = surface::PanelOf(editor());
  for (int k = 0; k < 4; ++k) {
    panel_after.insert(panel_after.end(), panel.BlockAt(k).begin(), panel.BlockAt(k).end());
  }
  EXPECT_EQ(panel_after, panel_before);
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor());
  for (int y = 0; y < surface::DrawingRows; ++y) {
    // Window row 5 starts 24 * 5 = 120 panel rows down. Screen row 0 therefore holds 121, and row
    // 191 holds 120 + 191 + 1 = 312, which is 56 as a byte.
    ASSERT_EQ(video[surface::PixelAddress(0, y)], static_cast<std::uint8_t>(24 * 5 + y + 1))
        << "screen row " << y << " shows the panel again";
  }
  EXPECT_EQ(StatusLinePixels(machine()), StatusLineShowing(MainStatusText));
}

TEST_F(MainLoopTest, ClosingTheWindowRestartsAndAsksTheExitQuestion) {
  auto tool = [](Editor& editor) {
    // Changing the format first gives the test a trace to look for: finding 80 columns afterwards
    // proves that the restart took place as well as the question.
    surface::SetPanelFormat(editor, formats::PanelFormat::Laser);
    editor.machine.keyboard().CloseRequested();
    ReadKeysForever(editor);
  };
  EXPECT_EQ(Run("a PrtSc Up N", tool), 0);
  EXPECT_EQ(Bells(), 1u) << "the exit question came";
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns80) << "restart first";
  EXPECT_EQ(VideoMode(), 6) << "N keeps the editor running";
  EXPECT_EQ(StatusLinePixels(machine()), StatusLineShowing(MainStatusText));

  // The same close request answered with S ends in text mode, so closing the window can really end
  // the program.
  EXPECT_EQ(Run("a PrtSc S", tool), 0);
  EXPECT_EQ(VideoMode(), 2);
}

TEST_F(MainLoopTest, CtrlCAtTheStartUpPromptRestartsIntoTheMainLoop) {
  EXPECT_EQ(Run("Ctrl+C"), 0);
  EXPECT_EQ(StatusLinePixels(machine()), StatusLineShowing(MainStatusText));
}

TEST_F(MainLoopTest, AltCStepsTheDrawingColourAndWraps) {
  std::string script = "a";
  // Seventeen steps are one more than a full round of sixteen colours, so from colour 0 the count
  // ends at 1.
  for (int i = 0; i < 17; ++i) script += " Alt+C";
  EXPECT_EQ(Run(script), 0);
  EXPECT_EQ(editor().main_loop.colour, 1);
  // The mask keeps the colour's four bits and bit 4 above it, so bit 4 must be clear too, while
  // the upper three bits may hold anything.
  EXPECT_EQ(machine().memory().Read8(platform::memory_map::BiosCgaPalette) & 0x1F, 1);
}

}  // namespace
}  // namespace editor::ui

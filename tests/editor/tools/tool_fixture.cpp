/*
 * Builds a fresh machine and editor for a test and gives it direct access to screen and panel
 * pixels. Start has to come first, since the other helpers that touch the editor dereference what
 * it creates. The setters write straight to memory, past the editor's clip and plot mode, and the
 * readers look at the same memory the tools draw in.
 */
#include "tool_fixture.h"

#include <variant>

#include "editor/program/install_hooks.h"
#include "editor/program/memory_plan.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "platform/dos_console.h"
#include "platform/key_script.h"
#include "platform/memory_map.h"
#include "platform/video_bios.h"

namespace editor::tools::testing {
namespace {

constexpr int ScreenRows = 200;

std::vector<platform::ScriptStep> Keys(std::string_view script) {
  auto parsed = platform::ParseKeyScript(script);
  if (auto* error = std::get_if<platform::KeyScriptError>(&parsed)) {
    // A bad script is reported without stopping the test, which goes on with no keys. A fatal
    // assertion cannot be used in a function that returns a value.
    ADD_FAILURE() << "key script line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<std::vector<platform::ScriptStep>>(std::move(parsed));
}

}  // namespace

void ToolTest::Start(std::string_view script) {
  // The old editor goes before the machine it was built on; replacing the machine first would
  // leave the editor referring to a destroyed one.
  editor_.reset();
  machine_ = platform::Machine::ForTest(Keys(script));
  editor_ = std::make_unique<Editor>(*machine_);
  program::InstallHooks(*editor_);
  // A failed assertion returns only from Start, so the caller still runs on, with the video mode
  // not set.
  ASSERT_TRUE(program::ClaimMemory(*editor_).empty());
  machine_->video().SetMode(6);
}

bool ToolTest::ScreenPixel(int x, int y) {
  return (surface::VideoOf(editor())[surface::PixelAddress(x, y)] & surface::PixelMask(x)) != 0;
}

void ToolTest::SetScreenPixel(int x, int y, bool ink) {
  std::uint8_t& byte = surface::VideoOf(editor())[surface::PixelAddress(x, y)];
  byte = ink ? (byte | surface::PixelMask(x)) : (byte & ~surface::PixelMask(x));
}

bool ToolTest::PanelPixel(int x, int y) {
  // The leftmost pixel is the top bit: x = 101 is byte 12, mask 0x80 >> 5 = 0x04. The coordinates
  // are not checked, so they must lie on the panel.
  return (surface::PanelOf(editor()).Row(y)[x / 8] & (0x80 >> (x % 8))) != 0;
}

void ToolTest::SetPanelPixel(int x, int y, bool ink) {
  std::uint8_t& byte = surface::PanelOf(editor()).Row(y)[x / 8];
  const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
  byte = ink ? (byte | mask) : (byte & ~mask);
}

int ToolTest::ScreenInk() {
  int count = 0;
  // The status line is left out, so prompts do not count as ink. A visible cursor does, and tests
  // take it off first.
  for (int y = 0; y < surface::DrawingRows; ++y)
    for (int x = 0; x < surface::ScreenWidthPx; ++x) count += ScreenPixel(x, y);
  return count;
}

int ToolTest::PanelInk() {
  int count = 0;
  const formats::PanelBlocks panel = surface::PanelOf(editor());
  for (int y = 0; y < formats::PanelRows; ++y)
    for (std::uint8_t byte : panel.Row(y)) count += std::popcount(byte);
  return count;
}

std::vector<std::string> ToolTest::ScreenPicture(int x0, int y0, int x1, int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) row += ScreenPixel(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Prints the text on a second machine and compares pixels, which avoids any table of character
// shapes here. Only the cells of the text are compared, so what follows it on the line is ignored,
// and an empty text matches.
bool ToolTest::StatusShows(int column, std::string_view text) {
  auto reference = platform::Machine::ForTest();
  reference->video().SetMode(6);
  reference->video().SetCursor(24, static_cast<std::uint8_t>(column));
  reference->console().PrintString(text);
  const auto reference_video =
      reference->memory().Span({platform::memory_map::VideoSegment, 0}, surface::ScreenBytes);
  const auto video = surface::VideoOf(editor());
  // A '$' ends a DOS console string, so neither it nor what follows is expected on the screen.
  const std::size_t cells = text.find('$') == std::string_view::npos ? text.size() : text.find('$');
  for (int y = 192; y < ScreenRows; ++y) {
    for (std::size_t c = 0; c < cells; ++c) {
      // A character cell is 8 pixels wide, one byte in mode 6, so one byte in each of the 8 rows
      // covers it.
      const std::size_t at = surface::PixelAddress(static_cast<int>((column + c) * 8), y);
      if (video[at] != reference_video[at]) return false;
    }
  }
  return true;
}

void ToolTest::FillScreen(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) SetScreenPixel(x, y, true);
}

}  // namespace editor::tools::testing

// Feeds arbitrary bytes to the editor as a screen file (.TEL): read from the scratch directory
// into video memory by the whole-file reader, then taken as "Ler" takes it, with the window at
// a place the input's length picks. The image's status line rows must then lie in the eight
// panel rows under the window.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/files/screen_file_commands.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "fuzz_harness.h"

namespace {

constexpr int StatusRows = 8;
constexpr int WindowRowPixels = 24;
constexpr int WindowColumnBytes = 10;

using StatusRowBytes = std::array<std::uint8_t, editor::surface::ScreenRowBytes>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  editor::surface::WindowPosition& window = editor.surface.window;
  const editor::surface::PanelFormatSettings& format = editor.surface.format;
  window.column = static_cast<std::uint8_t>(size % (format.largest_column + 1));
  window.row = static_cast<std::uint8_t>(size / 7 % (format.largest_row + 1));

  const std::span<std::uint8_t, editor::surface::ScreenBytes> video =
      editor::surface::VideoOf(editor);
  const auto loaded = fuzz::LoadWholeScratchFile("FUZZ.TEL", {data, size}, video);
  fuzz::Check(loaded.opened && loaded.placed <= video.size());
  std::array<StatusRowBytes, StatusRows> status;
  for (int i = 0; i < StatusRows; ++i) {
    const auto from =
        video.begin() + editor::surface::PixelAddress(0, editor::surface::DrawingRows + i);
    std::copy_n(from, status[i].size(), status[i].begin());
  }
  editor::files::TakeLoadedScreen(editor);

  if (window.row >= format.largest_row) return 0;
  const formats::PanelBlocks panel = editor::surface::PanelOf(editor);
  for (int i = 0; i < StatusRows; ++i) {
    const auto row = panel.Row(WindowRowPixels * (window.row + StatusRows) + i);
    fuzz::Check(std::equal(status[i].begin(), status[i].end(),
                           row.begin() + WindowColumnBytes * window.column));
  }
  return 0;
}

/*
 * Shows a font's samples in the list window: DrawFontPreview reads the head of the file and sets
 * the pixels in video memory, while FontPreviewPixels works out which ones from the bytes alone.
 * Sizes and offsets come from the file, so each position is checked against the head and the box
 * before it is used.
 */
#include "editor/text/font_preview.h"

#include <array>
#include <string>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/list_window.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::text {
namespace {

constexpr int SampleLeft = 154;
constexpr int SampleGap = 4;
constexpr int SampleCellRows = 32;
// The samples and the entries that place them lie in the file's first 512 bytes.
constexpr std::size_t FontHeadBytes = 512;
constexpr std::size_t FontHeadLeast = 10;
constexpr std::size_t PreviewEntryBytes = 4;

}  // namespace

std::vector<PreviewPixel> FontPreviewPixels(std::span<const std::uint8_t> head) {
  constexpr ui::PreviewBounds box = ui::PreviewArea;
  std::vector<PreviewPixel> pixels;
  if (head.size() < FontHeadLeast) return pixels;
  // The low four bits turn a digit character into its value: '3' is 33h and gives 3 samples.
  const std::size_t samples = head[0] & 0x0F;
  int x = SampleLeft;
  for (std::size_t k = 0; k < samples; ++k) {
    const std::size_t entry = 1 + PreviewEntryBytes * k;
    if (entry + PreviewEntryBytes > head.size()) break;
    const int width = head[entry];
    const int height = head[entry + 1];
    const std::size_t offset = head[entry + 2] | (std::size_t{head[entry + 3]} << 8);
    // Whole bytes per column: a height of 8 takes 1, a height of 9 takes 2.
    const std::size_t column_bytes =
        height > 0 ? static_cast<std::size_t>((height - 1) / 8 + 1) : 0;
    // Centres the sample in a 32-row cell: a height of 16 leaves 8 rows free below it.
    const int bottom = box.bottom - (SampleCellRows - height) / 2;
    for (int c = 0; c < width; ++c, ++x) {
      for (int bit = 0; bit < height; ++bit) {
        const std::size_t at = offset + static_cast<std::size_t>(c) * column_bytes + bit / 8;
        if (at >= head.size() || ((head[at] >> (bit % 8)) & 1) == 0) continue;
        const int y = bottom - bit;
        if (x > box.right || y < box.top || y > box.bottom) continue;
        pixels.push_back({x, y});
      }
    }
    x += SampleGap;
  }
  return pixels;
}

void DrawFontPreview(Editor& editor, const ui::ListName& name) {
  std::string file_name(name.begin(), name.end());
  // For a blank name npos + 1 wraps to 0, so everything is erased and the next test returns.
  file_name.erase(file_name.find_last_not_of(' ') + 1);
  if (file_name.empty()) return;
  platform::DosFiles& files = editor.machine.files();
  platform::DosResult<std::uint16_t> opened =
      files.Open(editor.paths.home_directory + file_name, platform::OpenMode::Read);
  if (!opened.ok()) return;
  std::array<std::uint8_t, FontHeadBytes> head{};
  platform::DosResult<std::uint16_t> read = files.Read(opened.value, head);
  // Closed before the read is judged, so a failed read leaves no handle open.
  files.Close(opened.value);
  if (!read.ok()) return;
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // Limited to the bytes read, so the zero filling after a short file is not taken for font data.
  for (const PreviewPixel& pixel : FontPreviewPixels(std::span(head).first(read.value))) {
    video[surface::PixelAddress(pixel.x, pixel.y)] |= surface::PixelMask(pixel.x);
  }
}

}  // namespace editor::text

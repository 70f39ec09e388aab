// Feeds arbitrary bytes to the panel file decoder. Besides staying within its buffers, the
// decoder must agree with the encoder: whatever panel a file gives, writing that panel in the
// format the file set and reading it back gives the same panel.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "formats/panel_file.h"

namespace {

bool SamePanel(formats::ConstPanelBlocks a, formats::ConstPanelBlocks b) {
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    if (std::memcmp(a.BlockAt(k).data(), b.BlockAt(k).data(), formats::PanelBlockBytes) != 0) {
      return false;
    }
  }
  return true;
}

void Clear(formats::PanelBlocks panel) {
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    std::memset(panel.BlockAt(k).data(), 0, formats::PanelBlockBytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept between runs and cleared by each: a panel is 160 KiB.
  static formats::PanelMemory decoded;
  static formats::PanelMemory reread;
  Clear(decoded.Blocks());
  Clear(reread.Blocks());
  const formats::PanelReadResult read = formats::DecodePanelFile({data, size}, decoded.Blocks());
  if (read.rows_read < 0 || read.rows_read > formats::PanelRows) {
    __builtin_trap();
  }
  if (!read.format) {
    return 0;
  }
  const auto file = formats::EncodePanelFile(decoded.Blocks(), *read.format,
                                             read.header.value_or(formats::BlankPanelHeader()));
  if (formats::DecodePanelFile(file, reread.Blocks()).end != formats::PanelReadEnd::AllRows ||
      !SamePanel(decoded.Blocks(), reread.Blocks())) {
    __builtin_trap();
  }
  return 0;
}

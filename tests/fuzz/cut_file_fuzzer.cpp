// Feeds arbitrary bytes to the editor as a cut file (.CRT): read from the scratch directory
// into the cut buffer by the whole-file reader, then checked as LER CORTE checks it. A kept
// cut must have a sound header and all its rows; mirroring it twice either way must give its
// pixels back, and it is drawn on the screen as the paste tool previews it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/tools/cut_buffer.h"
#include "editor/tools/cut_drawing.h"
#include "editor/tools/cut_file.h"
#include "fuzz_harness.h"

namespace {

namespace tools = editor::tools;

// The cut's pixels row by row, from its bit offset on.
std::vector<bool> CutPixels(tools::ConstCutBytes cut) {
  const formats::CutHeader header = tools::CutHeaderOf(cut);
  std::vector<bool> pixels;
  for (int y = 0; y < header.rows; ++y) {
    const std::uint8_t* row = cut.data() + formats::CutHeaderBytes + y * header.bytes_per_row;
    for (int x = 0; x <= header.width_less_one; ++x) {
      const int bit = header.bit_offset + x;
      pixels.push_back((row[bit / 8] & (0x80 >> (bit % 8))) != 0);
    }
  }
  return pixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  tools::CutBuffer& buffer = editor.cut.buffer;
  const auto loaded = fuzz::LoadWholeScratchFile("FUZZ.CRT", {data, size}, buffer);
  fuzz::Check(loaded.opened && loaded.placed <= buffer.size());
  if (!tools::KeepLoadedCut(editor, loaded)) {
    fuzz::Check(tools::CutHeaderOf(buffer).Empty());
    return 0;
  }
  const formats::CutHeader header = tools::CutHeaderOf(buffer);
  fuzz::Check(formats::CutHeaderIsSound(header) && header.RecordBytes() <= loaded.placed);
  if (header.Empty()) return 0;

  const std::vector<bool> pixels = CutPixels(buffer);
  tools::ReflectCutHeight(buffer);
  tools::ReflectCutHeight(buffer);
  fuzz::Check(CutPixels(buffer) == pixels);
  tools::ReflectCutWidth(buffer);
  tools::ReflectCutWidth(buffer);
  tools::AlignCut(buffer, header.bit_offset);
  fuzz::Check(tools::CutHeaderOf(buffer).width_less_one == header.width_less_one);
  fuzz::Check(CutPixels(buffer) == pixels);

  // The preview, at a corner the header's own bytes pick, with the window at the panel's
  // corner (the preview scrolls it, and a run starts where no run before it left it).
  editor.surface.window = {0, 0};
  editor.surface.block.anchor = {static_cast<std::int16_t>(header.rows % 640),
                                 static_cast<std::int16_t>(header.bytes_per_row % 192)};
  editor.surface.cursor.target = editor.surface.block.anchor;
  tools::DrawCutAt(editor);
  return 0;
}

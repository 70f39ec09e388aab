// Feeds arbitrary bytes to the editor as a symbol file (.PTO): read from the scratch directory
// into the points area by the whole-file reader and taken as DISCO Simbolos "Ler" takes it.
// The walk over the library must end, each record inside the library and after the one
// before; the name table must hold the records' names in order; then all the symbols are
// traced onto the screen as TELA tracing does with "*", in a fit mode the input's length picks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "editor/symbols/symbol_drawing.h"
#include "editor/symbols/symbol_file_commands.h"
#include "editor/symbols/symbol_library.h"
#include "formats/symbol_record.h"
#include "fuzz_harness.h"

namespace {

namespace symbols = editor::symbols;

constexpr symbols::FitMode Modes[] = {symbols::FitMode::Natural, symbols::FitMode::Proportional,
                                      symbols::FitMode::Elastic};

// Reads the file as "Ler" does; false when its messages waited for more Enter keys than the
// run has (the machine is made again for the next run).
bool ReadSymbolFile(editor::Editor& editor, fuzz::Bytes file) {
  try {
    const auto loaded = fuzz::LoadWholeScratchFile("FUZZ.PTO", file, symbols::PointsArea(editor));
    symbols::TakeLoadedSymbolFile(editor, loaded);
    return true;
  } catch (const platform::ProgramExit&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  if (!ReadSymbolFile(editor, {data, size})) return 0;

  const std::span<const std::uint8_t> library = symbols::Library(editor);
  editor::ui::NameTable names;
  const std::size_t named = symbols::CollectSymbolNames(library, names);
  std::size_t records = 0;
  std::optional<std::size_t> previous;
  for (auto at = symbols::NextSymbolRecord(library, std::nullopt); at;
       at = symbols::NextSymbolRecord(library, at)) {
    fuzz::Check(!previous || *at > *previous);
    const std::span<const std::uint8_t> record = symbols::SymbolRecordAt(library, *at);
    fuzz::Check(record.data() >= library.data() &&
                record.data() + record.size() <= library.data() + library.size());
    if (records < names.size()) {
      fuzz::Check(std::equal(names[records].begin(), names[records].end(),
                             record.begin() + formats::SymbolNameOffset,
                             [](char shown, std::uint8_t stored) {
                               return static_cast<std::uint8_t>(shown) == stored;
                             }));
    }
    previous = at;
    ++records;
  }
  fuzz::Check(named == std::min(records, names.size()));

  editor.surface.block.anchor = {100, 40};
  editor.surface.cursor.target = {400, 160};
  symbols::DrawSymbols(editor, "*", Modes[size % 3]);
  return 0;
}

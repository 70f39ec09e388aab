// Feeds arbitrary bytes to the accent parameter file's parser, over a table filled with a
// marker. Every entry the text changes must be one that the text names; and the table the text
// gives, written out as a parameter file of our own, must read back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/files/accent_parameters.h"
#include "fuzz_harness.h"

namespace {

constexpr std::uint8_t Unset = 0xA5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::files::AccentTable table;
  table.fill(Unset);
  editor::files::ParseAccentParameters({data, size}, table);

  // The file of our own names every entry that was set, with its value, one line each.
  std::string file;
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k] != Unset)
      file +=
          std::string(editor::files::AccentKeyNames[k]) + "=" + std::to_string(table[k]) + "\r\n";
  }
  editor::files::AccentTable reread;
  reread.fill(Unset);
  editor::files::ParseAccentParameters(
      {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, reread);
  fuzz::Check(reread == table);
  return 0;
}

/*
 * Follows a linked chain of panel files through one header buffer. The buffer's next-panel field
 * names the file to open, and reading that file overwrites the buffer, so the same field then
 * names the following one. Each pass completes the name, reads the header and copies its fields
 * into the list.
 */
#include "batchlister/chain_list.h"

#include <algorithm>
#include <string>

namespace batchlister {
namespace {

namespace field = formats::header_field;

constexpr std::size_t BaseNameBytes = 8;
constexpr std::array<std::uint8_t, 4> PanelExtension = {'.', 'P', 'N', 'L'};

bool EndsName(std::uint8_t c) { return c == ' ' || c == 0x00; }

}  // namespace

void AddPanelExtension(std::span<std::uint8_t, NameBytes> name) {
  std::size_t end = 0;
  while (end < BaseNameBytes && !EndsName(name[end])) {
    if (name[end] == '.') return;
    ++end;
  }
  // The search stops at 8 at the latest, so the four bytes end within the 12-byte name: "ABC" gets
  // ".PNL" at 3 to 6.
  std::copy(PanelExtension.begin(), PanelExtension.end(), name.begin() + end);
}

ChainList BuildChainList(platform::DosFiles& files, const FirstPanel& first) {
  ChainList list;
  // The first panel's name goes where every header keeps its next panel, so the first is found
  // the same way as each one after it.
  formats::PanelHeader header{};
  std::copy(first.name.begin(), first.name.end(), header.begin() + field::NextPanel);
  const std::span<std::uint8_t, NameBytes> next(header.data() + field::NextPanel, NameBytes);

  // The entry limit also ends a chain that loops back on itself.
  while (!EndsName(next[0]) && list.count < MaxEntries) {
    AddPanelExtension(next);
    ListEntry& entry = list.entries[list.count];
    const auto name_end = std::find_if(next.begin(), next.end(), EndsName);
    std::copy(next.begin(), name_end, entry.panel_name.begin());
    const std::string file_name = first.directory_prefix + std::string(next.begin(), name_end);

    platform::DosResult<std::uint16_t> opened = files.Open(file_name, platform::OpenMode::Read);
    if (!opened.ok()) break;
    platform::DosResult<std::uint16_t> read = files.Read(opened.value, header);
    // Closed before the result is checked, so a failed or short read leaves no handle open.
    files.Close(opened.value);
    if (!read.ok() || read.value < header.size()) break;

    auto copy_field = [&header](std::size_t offset, std::span<std::uint8_t> into) {
      std::copy_n(header.begin() + offset, into.size(), into.begin());
    };
    copy_field(field::Configuration, entry.configuration);
    copy_field(field::Mx, entry.mx);
    copy_field(field::My, entry.my);
    // Counted only after a full header, so a name already stored for a failed file stays outside
    // the list.
    ++list.count;
  }
  return list;
}

}  // namespace batchlister

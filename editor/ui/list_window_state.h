#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace editor::ui {

constexpr std::size_t NameTableSlots = 200;
constexpr std::size_t ListNameChars = 12;
// A directory list takes at most this many names, leaving the table's last slot unused.
constexpr std::uint8_t MaxDirectoryNames = 199;
constexpr std::uint8_t DefaultNamesPerPage = 18;

// One name of the table, blank-padded.
using ListName = std::array<char, ListNameChars>;
using NameTable = std::array<ListName, NameTableSlots>;

constexpr ListName BlankListName() {
  ListName name{};
  name.fill(' ');
  return name;
}

// What the names of the list window are and where they came from.
enum class ListKind : std::uint8_t { Directory, Symbols, Configurations };

// The list window's name table and paging. Producers (the directory collector, the symbol and
// configuration lists) fill the table and the count; the window pages through it.
struct ListState {
  NameTable names = [] {
    NameTable table{};
    table.fill(BlankListName());
    return table;
  }();
  std::uint8_t count = 1;  // names in use, 1..199 from a directory
  // 18; the printing dialogs show 12 while their lists are open and put 18 back.
  std::uint8_t names_per_page = DefaultNamesPerPage;
  std::uint8_t page_count = 1;
  std::uint8_t page = 1;  // from 1
  // Set by the font prompt and the symbol-name prompts: a framed preview of the highlighted
  // entry beside the list.
  bool preview = false;
  ListKind kind = ListKind::Directory;
};

}  // namespace editor::ui

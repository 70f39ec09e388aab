#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace editor {
struct Editor;
}

namespace editor::printing {

// The longest full panel name the batch lister's command tail carries: the length byte, a
// blank, the name and a LF within the 127 bytes of a DOS command tail.
constexpr std::size_t MaxListerNameChars = 124;

// The command tail for MIKLOTE: n (the name's length), a blank, the name, LF; nullopt for a
// name longer than MaxListerNameChars.
std::optional<std::vector<std::uint8_t>> BatchListerTail(std::string_view full_name);

// UTILITARIOS "mikLote": asks for a panel name (the "*.PNL" list open at once) and runs
// MIKLOTE from the home directory on the text screen, then brings the graphics screen back.
void BatchListerCommand(Editor& editor);

}  // namespace editor::printing

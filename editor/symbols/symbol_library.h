#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "editor/ui/list_window_state.h"

namespace editor {
struct Editor;
}

// The symbol library: records back to back from the first byte of the points area, the used
// count telling how many bytes are in use. The walk and the searches are pure functions over
// the used part of the area.
namespace editor::symbols {

// The offset of the library's record after the one at `current`, or of its first record when
// `current` is nullopt; nullopt at the end. A record counts only when it starts with "__", its
// third byte is not "_" and it lies wholly inside `library` (the used part of the area).
std::optional<std::size_t> NextSymbolRecord(std::span<const std::uint8_t> library,
                                            std::optional<std::size_t> current);

// The bytes of the record at `offset`, which NextSymbolRecord gave.
std::span<const std::uint8_t> SymbolRecordAt(std::span<const std::uint8_t> library,
                                             std::size_t offset);

// The first record, in library order, whose name starts with `name` (1..12 upper-case
// characters) and goes on with a blank or ends there; nullopt when none does.
std::optional<std::size_t> FindSymbol(std::span<const std::uint8_t> library, std::string_view name);

// Removes the record at `offset` from the `used` bytes of `area`, moving what follows it down;
// returns the new used count.
std::uint16_t RemoveSymbolRecord(std::span<std::uint8_t> area, std::uint16_t used,
                                 std::size_t offset);

// Blanks `table` and copies the names of the library's records into it in order, as many as
// it holds; returns how many it took.
std::size_t CollectSymbolNames(std::span<const std::uint8_t> library, ui::NameTable& table);

// True when the `used` bytes of `area` just read from a file are in an older format: more than
// 18 bytes and a first format marker (the word at byte 18) other than FFFFh.
bool NeedsConversion(std::span<const std::uint8_t> area, std::uint16_t used);

// The points area in machine memory, all 16,384 bytes.
std::span<std::uint8_t> PointsArea(Editor& editor);

// The used part of the points area.
std::span<const std::uint8_t> Library(Editor& editor);

}  // namespace editor::symbols

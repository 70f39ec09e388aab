#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/files/files_state.h"

// The accent parameter file (.PAR): text lines that tell the text import which character codes
// stand for the accented letters and the bare accents.
namespace editor::files {

using AccentTable = std::array<std::uint8_t, AccentTableEntries>;

// The key names of the table's entries, in table order.
constexpr std::array<std::string_view, AccentTableEntries> AccentKeyNames = {
    "Aagudo", "aagudo", "Eagudo", "eagudo", "Iagudo", "iagudo", "Oagudo", "oagudo",
    "Uagudo", "uagudo", "Acrase", "acrase", "Ecrase", "ecrase", "Icrase", "icrase",
    "Ocrase", "ocrase", "Ucrase", "ucrase", "Atil",   "atil",   "Etil",   "etil",
    "Itil",   "itil",   "Otil",   "otil",   "Util",   "util",   "Acirc",  "acirc",
    "Ecirc",  "ecirc",  "Icirc",  "icirc",  "Ocirc",  "ocirc",  "Ucirc",  "ucirc",
    "Ccedil", "ccedil", "agudo",  "crase",  "til",    "circ"};

// Sets the entries that `text` names. A line counts when its first three characters are those
// of a key name (Aagudo, aagudo, ... circ, compared case-sensitively, the first match in table
// order) and an "=" stands within its first 12 characters; the entry takes the low 8 bits of the
// one to three digits found within the 10 characters after the "=" (other characters there are
// skipped; CR or LF ends the search). Any other line changes nothing; a Ctrl-Z ends the text.
void ParseAccentParameters(std::span<const std::uint8_t> text, AccentTable& table);

}  // namespace editor::files

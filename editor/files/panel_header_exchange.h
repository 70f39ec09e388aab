#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace editor {
struct Editor;
}

// The current panel's header in memory and its exchange with the FORMATAR values
// (Editor::disk.formatting).
namespace editor::files {

// A magnification's two header characters as a number: blanks skipped, at least one digit and
// nothing but digits; nullopt otherwise.
std::optional<std::uint8_t> ParseMagnification(std::span<const char, 2> text);

// A fresh panel's header and FORMATAR values: the signature, no next panel and no configuration
// name, MX and MY "1 " (and 1), width code 0, print side "N"; the reserved bytes stay as they
// are. Then the printer configuration is applied, which fills in the configuration name. Run
// whenever the whole drawing is cleared and at the start of every panel read.
void ResetPanelHeader(Editor& editor);

// Copies the header's next panel, configuration name, MX and MY into the FORMATAR values and
// parses MX (1..20) and MY (1..40), a value out of range keeping the number it had; a print
// side other than "S" or "N" becomes "N" in header and value alike; then the printer
// configuration the header names is applied.
void HeaderToFormatting(Editor& editor);

// Copies the five FORMATAR values back into the header and applies the printer configuration:
// when the FORMATAR dialog closes.
void FormattingToHeader(Editor& editor);

}  // namespace editor::files

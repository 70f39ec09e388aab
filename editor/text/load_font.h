#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

namespace editor::text {

enum class FontResult : std::uint8_t { Loaded = 0, Abandoned = 1 };

// "Ler fontes": asks for a font file on the status line (F1 lists the .LET files of the home
// directory; the last name typed is offered), adds ".LET" to a name without "." and reads it
// from the home directory, unless the name holds a drive, whole into the font area. A loaded
// font gives its name (after the last "\" or ":") and its alphabet count to the text state;
// Esc, a file that cannot be opened ("Erro na abertura do arquivo." and a key), or a font that
// cannot be drawn (FontIsDrawable; "Arquivo de fontes invalido." and a key) leaves the font,
// its name and count as they were and returns Abandoned. Callers select an alphabet before drawing again.
FontResult LoadFont(Editor& editor);

}  // namespace editor::text

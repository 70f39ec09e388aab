#pragma once

namespace editor {
struct Editor;
}

// The MIKTEXTO menu's import of a text file into safety blocks marked on the reduced view.
namespace editor::text {

// "Ler Texto": asks for a text file ("LER TXT:  Arquivo texto: ", ".TXT" added, the route in
// front) until one opens or Esc, then imports it from its start.
void ReadTextCommand(Editor& editor);

// "Continuar": resumes the last import at its read position, or sets the same text again after
// a complete one; does nothing while no text is loaded.
void ContinueTextCommand(Editor& editor);

// "Trocar Fonte": `LoadFont`, then the alphabet (up to the font's count) and the two
// magnifications, one key each on the status line. Esc in the font prompt, or a font that
// cannot be read, returns at once.
void ChangeImportFont(Editor& editor);

}  // namespace editor::text

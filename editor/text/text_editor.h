#pragma once

namespace editor {
struct Editor;
}

namespace editor::text {

// ESCREVER "Editorar": text typed in place on the screen with the current font, alphabet and
// magnifications, in proportional spacing between the paragraph limits, with the text bar for
// a cursor; INS shifts the rest of the line, DEL takes a character out, F2 reads a font, F3
// F5 F6 change the alphabet and magnifications, F4 the paragraph. Returns on Esc with the
// cross, the step 20 x 10 and the drawing marked as changed.
void TextEditorTool(Editor& editor);

}  // namespace editor::text

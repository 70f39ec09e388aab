#pragma once

namespace editor {
struct Editor;
}

// The screen file (.TEL): the adapter's graphics memory, both banks, as it lies.
namespace editor::files {

// "Gravar" for screens: asks for the name ("*.TEL" behind F1) and writes video memory from its
// start, 16,500 bytes rounded up to 16,896, with neither cursor nor prompt in the image.
void ScreenWriteCommand(Editor& editor);

// "Ler" for screens: asks for the name with the "*.TEL" list open at once and loads the file's
// first 16,384 bytes into video memory. The image's status line rows go into the eight panel
// rows under the window, unless the window is at the panel's bottom; the drawing rows reach the
// panel with the next store of the screen. The indicator end of the status line is redrawn.
void ScreenReadCommand(Editor& editor);

// What "Ler" does once the file is in video memory: the image's status line rows into the
// panel rows under the window, the indicator end of the status line redrawn.
void TakeLoadedScreen(Editor& editor);

}  // namespace editor::files

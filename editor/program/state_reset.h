#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// Puts every setting back to its default (panel format 0, cursor, step, clip window, plot
// mode, mixing indicator, macro speed, mouse flags, panel and font names, text state, tool
// settings) and loads the screen from the panel. The panel and the window stay, except that
// format 0 lowers the window column to 4.
void ResetState(Editor& editor);

// Builds the panel-name display from the current panel name.
void UpdatePanelNameDisplay(Editor& editor);

}  // namespace editor::program

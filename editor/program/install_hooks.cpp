/*
 * Stores plain function pointers in the editor, so that lower-level code can call the symbol,
 * printing, text and file code without including it. Calling it again just stores the same
 * pointers.
 */
#include "editor/program/install_hooks.h"

#include "editor/editor.h"
#include "editor/files/window_title.h"
#include "editor/printing/configuration_commands.h"
#include "editor/symbols/symbol_commands.h"
#include "editor/symbols/symbol_preview.h"
#include "editor/text/font_preview.h"

namespace editor::program {

void InstallHooks(Editor& editor) {
  editor.list_hooks.pick_symbol_name = &symbols::PickSymbolName;
  editor.list_hooks.pick_configuration_name = &printing::PickConfigurationName;
  editor.list_hooks.draw_symbol_preview = &symbols::DrawSymbolPreview;
  editor.list_hooks.draw_font_preview = &text::DrawFontPreview;
  // This one belongs to the key reader, not to the lists.
  editor.key_reader.before_key = &files::ShowWindowTitle;
}

}  // namespace editor::program

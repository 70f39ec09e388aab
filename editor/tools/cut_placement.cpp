/*
 * Keeps an XOR preview of the cut at the cursor until the user fixes or withdraws it. The outer
 * loop anchors and draws the preview; the inner one reads keys, and a key that moves or mirrors
 * first takes the preview away, then breaks out to have it drawn afresh.
 */
#include "editor/tools/cut_placement.h"

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/tools/cut_drawing.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

}  // namespace

Placement PlaceCut(Editor& editor, int help_page) {
  for (;;) {
    editor.surface.block.anchor = editor.surface.cursor.target;
    DrawCutAt(editor);
    for (;;) {
      const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
      if (IsEnter(key)) {
        // With "M" the preview already on the screen is the result.
        if (editor.surface.cursor.mixing != 'M') LayCutOnTop(editor);
        editor.files.drawing_modified = true;
        return Placement::Fixed;
      }
      // Handled with the preview left drawn, so no new anchor is taken.
      if (key == keys::AltF9) {
        navigation::CommonKeys(editor, key);
        continue;
      }
      if (!IsEsc(key) && !IsPlus(key) && !IsExtended(key)) continue;
      DrawCutAt(editor);
      if (IsEsc(key)) return Placement::Withdrawn;
      if (key == keys::F1) {
        ui::ShowHelp(editor, help_page);
      } else if (key == keys::F2) {
        ReflectWidth(editor);
      } else if (key == keys::F3) {
        ReflectHeight(editor);
      } else {
        navigation::CommonKeys(editor, key);
      }
      break;
    }
  }
}

}  // namespace editor::tools

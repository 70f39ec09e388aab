/*
 * Turns the panel blocks into one monochrome bitmap at the full panel width, whatever format is
 * set, and writes it over any file at the path.
 */
#include "editor/surface/panel_dump.h"

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"

namespace editor::surface {

std::string WritePanelDump(Editor& editor, const std::filesystem::path& path) {
  platform::MonoBitmap picture = formats::PanelToBitmap(PanelOf(editor), formats::PanelWidthPx);
  return platform::WriteImageFile(path, picture, platform::IfExists::Replace);
}

}  // namespace editor::surface

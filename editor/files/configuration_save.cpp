#include "editor/files/configuration_save.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/editor.h"
#include "editor/files/configuration_file.h"
#include "editor/ui/whole_file.h"
#include "formats/configuration_area.h"
#include "platform/machine.h"

namespace editor::files {

void SaveConfigurationFile(Editor& editor) {
  if (!editor.files.configuration_changed) return;
  // The user's folder always, made when missing; the home only where the host names none.
  std::string name = UserConfigurationFileName(editor, UserFolder::Make);
  if (name.empty()) name = editor.paths.home_directory + formats::ConfigurationFileName;
  editor.paths.route.clear();
  // The last block carries zeros after the area, not whatever memory follows it.
  const auto image = formats::ConfigurationFileImage(editor.files.configurations);
  ui::WriteBlockFile(editor, name, image, formats::ConfigurationAreaBytes,
                     ui::WrittenLength::WholeBlocks, ui::ExistingFile::Replace);
}

}  // namespace editor::files

#include "editor/files/configuration_file.h"

#include <string>

#include "editor/editor.h"
#include "editor/files/area_reader.h"
#include "formats/configuration_area.h"
#include "platform/dos_console.h"
#include "platform/machine.h"

namespace editor::files {

void LoadConfigurationFile(Editor& editor) {
  editor.paths.route.clear();
  const std::string name = editor.paths.home_directory + formats::ConfigurationFileName;
  // The file's bytes land on a copy of the area, so a damaged file leaves the area as it was.
  formats::ConfigurationArea loaded = editor.files.configurations;
  AreaRead read = ReadFileIntoArea(editor.machine.files(), name, loaded);
  if (!read.opened()) {
    editor.machine.console().PrintString("\n\rAtencao: MIK.CNF ausente\n\r");
    return;
  }
  if (!formats::IsUsableConfigurationArea(loaded)) {
    editor.machine.console().PrintString("\n\rAtencao: MIK.CNF invalido\n\r");
    return;
  }
  editor.files.configurations = loaded;
}

}  // namespace editor::files

/*
 * Finds MIK.CNF for the start-up load and builds the name of the user's copy. The load tries the
 * user's file, then the home directory's, and replaces the configurations in one assignment only
 * after the bytes have passed the check.
 */
#include "editor/files/configuration_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "editor/editor.h"
#include "editor/files/area_reader.h"
#include "formats/configuration_area.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"
#include "platform/editor_home.h"
#include "platform/machine.h"
#include "platform/program_location.h"

namespace editor::files {

std::string UserConfigurationFileName(Editor& editor, UserFolder folder) {
  const std::filesystem::path host_folder = platform::UserConfigurationFolder();
  if (host_folder.empty()) return {};
  if (folder == UserFolder::Make) {
    // With an error code a failed creation does not throw; the missing folder then gives an empty
    // DOS name.
    std::error_code error;
    std::filesystem::create_directories(host_folder, error);
  }
  // Empty for a folder that does not exist.
  const std::string dos_folder =
      platform::DosFormOfHostDirectory(editor.machine.files(), host_folder);
  return dos_folder.empty() ? dos_folder : dos_folder + formats::ConfigurationFileName;
}

void LoadConfigurationFile(Editor& editor) {
  editor.paths.route.clear();
  // The file's bytes land on a copy of the area, so a damaged file leaves the area as it was.
  formats::ConfigurationArea loaded = editor.files.configurations;
  platform::DosFiles& files = editor.machine.files();
  const std::string user_name = UserConfigurationFileName(editor, UserFolder::AsItIs);
  AreaRead read;
  // Starting as not found makes an empty user name, which skips the first read, fall through to
  // the home directory.
  read.open_error = platform::DosError::FileNotFound;
  if (!user_name.empty()) read = ReadFileIntoArea(files, user_name, loaded);
  // Only a failed open leads to the home file: a user file that opens but fails the check is
  // reported, not passed over.
  if (!read.opened()) {
    read = ReadFileIntoArea(files, editor.paths.home_directory + formats::ConfigurationFileName,
                            loaded);
  }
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

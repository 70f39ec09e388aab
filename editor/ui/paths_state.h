#pragma once

#include <string>

namespace editor::ui {

// Where the editor finds its files and the programs it starts.
struct PathsState {
  // The home directory: the directory MIK2D was started from, with its closing backslash, or
  // empty for none. Host directories are longer than DOS's 24 characters, so the prefix and
  // the names built from it are strings.
  std::string home_directory;
  // Put in front of names typed without a drive; empty, or ending with "\".
  std::string route;
  std::string shell_path = "COMMAND.COM";  // from COMSPEC
  std::string batch_lister = "MIKLOTE.EXE";
  std::string curve_generator = "MIK21.OVL";
};

}  // namespace editor::ui

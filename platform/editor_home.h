#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the editor's files lie, seen from the host: its home folder (the programs it starts, its
// font, the shipped MIK.CNF) and the user's own configuration folder.
namespace platform {

// The editor's home folder, found as the editor finds it: the first of the folders of
// `path_list` (the host PATH, ":"-separated), `current`, `own_folder` (the running program's) and
// the `lib/mik2d` folder beside `own_folder` (an installed program in `bin/` of its prefix) that
// holds the program mik2d or mik2d.exe spelled so (or all in capitals); when none does, the
// first that holds it in any case; where the program found is a link, the folder of its target.
// Nullopt when none holds it.
std::optional<std::filesystem::path> EditorHomeFolder(std::string_view path_list,
                                                      const std::filesystem::path& current,
                                                      const std::filesystem::path& own_folder);

// EditorHomeFolder for the running program: the host PATH, the current folder, its own folder.
std::optional<std::filesystem::path> RunningEditorHomeFolder();

// The folder of the running program, links followed; empty when it cannot be told.
std::filesystem::path RunningProgramFolder();

// The user's configuration folder: $XDG_CONFIG_HOME/mik2d, or ~/.config/mik2d when
// XDG_CONFIG_HOME is unset or not absolute; empty when HOME does not say either.
std::filesystem::path UserConfigurationFolder();

// The user's state folder: $XDG_STATE_HOME/mik2d, or ~/.local/state/mik2d when XDG_STATE_HOME
// is unset or not absolute; empty when HOME does not say either.
std::filesystem::path UserStateFolder();

}  // namespace platform
